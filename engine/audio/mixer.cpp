/*
 * Both mix() overloads end in the float one, which clears the buffer, lets add() sum each audible
 * source into it and clamps once at the end. The only state carried between calls is each source's
 * mix_position_, so consecutive buffers join without a gap.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace bv {
namespace {

// Needs position below s.size(). Past the last sample a loop blends towards s[0] and a single play
// towards 0: at 3.5 in a looped clip of four, the result is halfway between s[3] and s[0].
float sample_at(const std::vector<float>& s, double position, bool loop) {
  const size_t i0 = static_cast<size_t>(position);
  const size_t next = i0 + 1;
  const float a = s[i0];
  const float b = next < s.size() ? s[next] : (loop ? s[0] : 0.0f);
  return a + (b - a) * static_cast<float>(position - static_cast<double>(i0));
}

}  // namespace

void Mixer::add(AudioSource& src, float* out, int frames, float master) {
  const AudioClip& clip = *src.clip;
  const auto& s = clip.samples;
  const double n = static_cast<double>(s.size());
  // Clip samples per output frame: a 22050 Hz clip at pitch 1 moves on by 0.5.
  const double step = src.effective_pitch() * clip.rate / kRate;
  const float gain = std::clamp(src.volume, 0.0f, 1.0f) * master;
  double pos = src.mix_position_;
  for (int f = 0; f < frames; ++f) {
    if (pos >= n) {
      if (!src.loop) break;
      // Keeps the overshoot, so 4.5 in a clip of four goes on at 0.5.
      pos = std::fmod(pos, n);
    }
    const float v = sample_at(s, pos, src.loop) * gain;
    out[2 * f] += v;
    out[2 * f + 1] += v;
    pos += step;
  }
  src.mix_position_ = pos;
}

void Mixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
  const float master = AudioListener::muted() ? 0.0f : AudioListener::volume();
  static std::vector<AudioSource*> sources;  // kept: the device is fed every frame
  World::components(sources);
  for (auto* src : sources) {
    if (src->playing_ && src->clip && !src->clip->samples.empty() && src->is_active_and_enabled()) {
      add(*src, out, frames, master);
    }
  }
  // Clamped after the whole sum, so loud sources of opposite sign can still cancel.
  for (size_t i = 0; i < static_cast<size_t>(frames) * kChannels; ++i) {
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
}

void Mixer::mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::vector<float> buffer(static_cast<size_t>(frames) * kChannels);
  mix(buffer.data(), frames);
  for (size_t i = 0; i < buffer.size(); ++i) {
    out[i] = static_cast<int16_t>(std::lround(buffer[i] * 32767.0f));
  }
}

}  // namespace bv
