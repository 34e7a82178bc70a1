/*
 * Turns pitches and lengths in seconds into sample buffers and mixes them into one clip. The
 * instruments each return a separate clip; play makes one per note and hands it to Track::add,
 * which sums it into a buffer whose length was fixed at construction. Sums may pass full scale
 * while mixing, because Track::finish rescales a copy at the end and leaves the track unchanged.
 */
#include "src/assets/sound_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"

namespace bv::game::sound {
namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr int kRate = AudioClip::kDefaultRate;
}  // namespace

float midi_hz(float note) {
  // Twelve notes double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz.
  return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

AudioClip fm_bell(float hz, float seconds, float ratio, float index, float volume) {
  AudioClip clip;
  size_t n = size_t(std::lround(seconds * kRate));
  clip.samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    float strike = std::min(1.f, t / 0.003f);           // a click-free attack
    float tail = std::min(1.f, (seconds - t) / 0.02f);  // and a clean end
    // Both decays scale with the length, so short and long bells share a shape. By the end the
    // level has fallen to e^-3, about 5%, but the modulation to e^-6, about 0.25%, which leaves
    // nearly a pure sine.
    float env = strike * tail * std::exp(-t * 3.f / seconds);
    float mod = index * std::exp(-t * 6.f / seconds) * std::sin(kTwoPi * hz * ratio * t);
    clip.samples[i] = volume * env * std::sin(kTwoPi * hz * t + mod);
  }
  return clip;
}

namespace {

// The step correction that takes the aliasing out of a square wave's jumps (PolyBLEP).
float blep(float phase, float dt) {
  if (phase < dt) {
    float t = phase / dt;
    return t + t - t * t - 1;
  }
  if (phase > 1 - dt) {
    float t = (phase - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

// A band-limited square: the chip-tune lead without the fizz of a naive one.
AudioClip square_lead(float hz, float seconds, float volume) {
  synth::Envelope env{0.005f, 0.08f, 0.55f, std::min(0.06f, seconds / 3)};
  AudioClip clip;
  size_t n = size_t(std::lround(seconds * kRate));
  clip.samples.resize(n);
  float dt = hz / kRate, phase = 0;
  for (size_t i = 0; i < n; ++i) {
    float v = phase < 0.5f ? 1.f : -1.f;
    // The wave jumps up at phase 0 and down at 0.5, so the second correction is taken half a cycle
    // on and subtracted. At phase 0 blep gives -1, so v is 1 - 1 = 0, the middle of the jump.
    v += blep(phase, dt) - blep(std::fmod(phase + 0.5f, 1.f), dt);
    clip.samples[i] = volume * env.level(float(i) / kRate, seconds) * v;
    phase += dt;
    if (phase >= 1) phase -= 1;
  }
  return clip;
}

AudioClip triangle_pluck(float hz, float seconds, float volume) {
  return synth::tone(hz, seconds, {0.002f, seconds * 0.5f, 0.2f, seconds * 0.4f},
                     synth::Wave::Triangle, volume);
}

AudioClip bass(float hz, float seconds, float volume) {
  return synth::tone(hz, seconds, {0.004f, 0.1f, 0.7f, std::min(0.05f, seconds / 3)},
                     synth::Wave::Triangle, volume);
}

AudioClip kick(float volume) {
  return synth::sweep(160, 45, 0.14f, {0.002f, 0.05f, 0.5f, 0.07f}, synth::Wave::Sine, volume);
}

AudioClip hat(float volume, unsigned seed) {
  return synth::noise_burst(0.04f, {0.001f, 0.01f, 0.3f, 0.025f}, volume, seed);
}

Track::Track(float seconds) : samples_(size_t(std::lround(seconds * kRate)), 0.f) {}

void Track::add(const AudioClip& clip, float at, float gain) {
  // A negative time is clamped before the cast, which would otherwise wrap to a huge index.
  size_t start = size_t(std::max(0l, std::lround(at * kRate)));
  for (size_t i = 0; i < clip.samples.size() && start + i < samples_.size(); ++i)
    samples_[start + i] += clip.samples[i] * gain;
}

AudioClip Track::finish(float peak) const {
  AudioClip clip;
  clip.samples = samples_;
  float top = clip.peak();
  // A silent track has no peak to divide by, so it keeps scale 1.
  float scale = top > 0 ? peak / top : 1.f;
  // Capping at half the length keeps the two fades apart: 20 samples give 10 in and 10 out. A
  // single sample gives 0, and then neither division below runs.
  size_t fade = std::min(clip.samples.size() / 2, size_t(kRate / 200));  // 5 ms
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    float edge = 1;
    if (i < fade) edge = float(i) / fade;
    if (clip.samples.size() - 1 - i < fade)
      edge = std::min(edge, float(clip.samples.size() - 1 - i) / fade);
    clip.samples[i] *= scale * edge;
  }
  return clip;
}

void play(Track& track, const std::vector<Note>& notes, Voice voice, float step, float gain,
          float offset) {
  for (const Note& n : notes) {
    float hz = midi_hz(n.midi), len = n.length * step;
    AudioClip clip;
    switch (voice) {
      case Voice::Bell:
        // Bells ring on into the following notes, while the other voices stop short of their
        // written length. With 0.2 s steps, a two-step lead note lasts 0.4 * 0.9 = 0.36 s.
        clip = fm_bell(hz, len * 1.6f, 3.5f, 2.5f, 0.4f);
        break;
      case Voice::Lead:
        clip = square_lead(hz, len * 0.9f, 0.22f);
        break;
      case Voice::Pluck:
        clip = triangle_pluck(hz, len * 0.95f, 0.4f);
        break;
      case Voice::Bass:
        clip = bass(hz, len * 0.9f, 0.4f);
        break;
    }
    track.add(clip, offset + n.step * step, gain);
  }
}

}  // namespace bv::game::sound
