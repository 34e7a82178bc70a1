/*
 * Builds clips by computing each sample from its time in the note. Tones and sweeps share one
 * oscillator, which multiplies a waveform by an envelope level; noise uses the same envelope on
 * random values, and chimes add up decaying sines under a fixed envelope. The joining functions
 * first bring each part to a common rate, then append or add its samples. Nothing is shared
 * between calls, so equal arguments give equal clips.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>

namespace bv::synth {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kRate = AudioClip::kDefaultRate;
// Chimes start struck but not clicked, and are faded out if they still ring at the end.
constexpr Envelope kStrike{0.002f, 0, 1, 0.01f};

// Rounds to the nearest sample; zero or negative seconds give an empty clip.
size_t sample_count(float seconds) {
  return seconds > 0 ? static_cast<size_t>(std::lround(seconds * kRate)) : 0;
}

// `phase` in cycles.
float wave_at(Wave wave, double phase) {
  // Keeps only the part of a cycle, so 2.25 becomes 0.25 and the phase may grow without limit.
  const float f = static_cast<float>(phase - std::floor(phase));
  switch (wave) {
    case Wave::Sine:
      break;
    case Wave::Square:
      return f < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Climbs from -1 at 0 to 1 at 0.5 and falls back, so 0.25 gives 0.
      return f < 0.5f ? 4 * f - 1 : 3 - 4 * f;
    case Wave::Saw:
      return 2 * f - 1;
  }
  return static_cast<float>(std::sin(kTau * f));
}

// An oscillator whose frequency at t seconds is hz_at(t), shaped by the envelope.
template <class HzAt>
AudioClip oscillate(float seconds, HzAt hz_at, const Envelope& envelope, Wave wave, float volume) {
  AudioClip clip;
  clip.samples.resize(sample_count(seconds));
  double phase = 0;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    clip.samples[i] = volume * envelope.level(t, seconds) * wave_at(wave, phase);
    // The phase is summed rather than computed as hz * t, so a changing frequency bends the wave
    // without jumps.
    phase += hz_at(t) / kRate;
  }
  return clip;
}

}  // namespace

// With attack 0.1, decay 0.1 and sustain 0.5, time 0.15 is halfway down the decay: 1 - 0.5 * 0.5 =
// 0.75. A zero attack or decay skips its branch, so neither is ever a divisor.
float Envelope::level(float t, float length) const {
  float l = sustain;
  if (t < attack) {
    l = t / attack;
  } else if (t < attack + decay) {
    l = 1 - (1 - sustain) * (t - attack) / decay;
  }
  const float to_end = length - t;
  // The release scales whatever level was reached, even inside the attack, so a short note still
  // fades to 0.
  if (release > 0 && to_end < release) l *= std::max(0.0f, to_end / release);
  return l;
}

AudioClip silence(float seconds) {
  AudioClip clip;
  clip.samples.assign(sample_count(seconds), 0);
  return clip;
}

AudioClip tone(float hz, float seconds, const Envelope& envelope, Wave wave, float volume) {
  return oscillate(
      seconds, [hz](float) { return hz; }, envelope, wave, volume);
}

AudioClip sweep(float from_hz, float to_hz, float seconds, const Envelope& envelope, Wave wave,
                float volume) {
  // The floor of 1 Hz keeps the ratio positive and the division defined. From 200 to 800 Hz the
  // ratio is 4, so halfway the pitch is 200 * 4^0.5 = 400 Hz.
  const float from = std::max(from_hz, 1.0f), ratio = std::max(to_hz, 1.0f) / from;
  auto hz_at = [=](float t) { return from * std::pow(ratio, seconds > 0 ? t / seconds : 0); };
  return oscillate(seconds, hz_at, envelope, wave, volume);
}

std::vector<Partial> bell_partials() {
  return {{1.0f, 1.0f, 1.2f},
          {2.0f, 0.6f, 0.8f},
          {2.76f, 0.4f, 0.5f},
          {5.4f, 0.25f, 0.3f},
          {8.93f, 0.15f, 0.2f}};
}

AudioClip chime(float hz, float seconds, const std::vector<Partial>& partials, float volume) {
  AudioClip clip;
  const size_t n = sample_count(seconds);
  float total = 0;
  // Dividing by the summed amplitudes keeps the partials together within -1 to 1. The bell's add
  // up to 2.4, so its fundamental starts at 1 / 2.4, about 0.42.
  for (const auto& p : partials) total += std::abs(p.amplitude);
  std::vector<double> sum(n, 0.0);
  for (const auto& p : partials) {
    if (p.decay <= 0 || total <= 0) continue;
    // A rotating phasor and a per-sample decay factor: no sin or exp per sample.
    const std::complex<double> turn = std::polar(1.0, kTau * hz * p.ratio / kRate);
    // After p.decay seconds the repeated product has fallen to 1/e.
    const double fade = std::exp(-1.0 / (p.decay * kRate));
    std::complex<double> phasor = 1;
    double ring = p.amplitude / total;
    for (size_t i = 0; i < n; ++i) {
      // The imaginary part is the sine, and the phasor starts at 1, so each partial begins at 0.
      sum[i] += ring * phasor.imag();
      phasor *= turn;
      ring *= fade;
    }
  }
  clip.samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    clip.samples[i] = static_cast<float>(volume * kStrike.level(t, seconds) * sum[i]);
  }
  return clip;
}

AudioClip noise_burst(float seconds, const Envelope& envelope, float volume, uint32_t seed) {
  // minstd_rand's sequence is fixed by the standard, so a seed sounds the same everywhere.
  std::minstd_rand rng(seed == 0 ? 1 : seed);
  const double top = static_cast<double>(std::minstd_rand::max());
  AudioClip clip;
  clip.samples.resize(sample_count(seconds));
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float white = static_cast<float>(rng() / top * 2 - 1);
    clip.samples[i] = volume * envelope.level(t, seconds) * white;
  }
  return clip;
}

AudioClip resample(const AudioClip& clip, int rate) {
  if (rate <= 0 || clip.rate <= 0 || rate == clip.rate) return clip;
  AudioClip out;
  out.name = clip.name;
  out.rate = rate;
  const size_t n = clip.samples.size();
  // Scales the count so that the duration stays the same: 2205 samples at 22050 Hz become 4410 at
  // 44100 Hz.
  out.samples.resize(static_cast<size_t>(std::llround(static_cast<double>(n) * rate / clip.rate)));
  for (size_t i = 0; i < out.samples.size(); ++i) {
    const double src = static_cast<double>(i) * clip.rate / rate;
    // Both indexes stop at the last sample, so the tail holds its value. An empty clip never
    // enters the loop, so n - 1 cannot wrap here.
    const size_t i0 = std::min(static_cast<size_t>(src), n - 1);
    const size_t i1 = std::min(i0 + 1, n - 1);
    const float frac = static_cast<float>(src - static_cast<double>(i0));
    out.samples[i] = clip.samples[i0] + (clip.samples[i1] - clip.samples[i0]) * frac;
  }
  return out;
}

AudioClip sequence(const std::vector<AudioClip>& parts) {
  AudioClip out;
  if (!parts.empty()) out.rate = parts.front().rate;
  for (const auto& p : parts) {
    const AudioClip same = resample(p, out.rate);
    out.samples.insert(out.samples.end(), same.samples.begin(), same.samples.end());
  }
  return out;
}

AudioClip mix(const std::vector<AudioClip>& parts) {
  AudioClip out;
  if (!parts.empty()) out.rate = parts.front().rate;
  for (const auto& p : parts) {
    const AudioClip same = resample(p, out.rate);
    if (same.samples.size() > out.samples.size()) out.samples.resize(same.samples.size(), 0);
    for (size_t i = 0; i < same.samples.size(); ++i) out.samples[i] += same.samples[i];
  }
  // Clamping waits until all parts are added; doing it per part would make the result depend on
  // their order.
  for (float& s : out.samples) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace bv::synth
