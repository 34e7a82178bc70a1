#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/statics.h"

namespace bv {
namespace {
// Game time is a sum of frame steps; a sound due to end on a frame must end on that frame.
constexpr double kEpsilon = 1e-6;

[[maybe_unused]] const bool registered = [] {
  StaticState::on_reset([] {
    AudioListener::set_volume(1);
    AudioListener::set_muted(false);
  });
  return true;
}();
}  // namespace

void AudioSource::play() {
  playing_ = clip && clip->frames() > 0;
  started_at_ = Time::time();
  mix_position_ = 0;
}

bool AudioSource::is_playing() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  return (Time::time() - started_at_) * effective_pitch() + kEpsilon < clip->length();
}

double AudioSource::position() const {
  if (!playing_ || !clip) return 0;
  const double into = (Time::time() - started_at_) * effective_pitch();
  const double length = clip->length();
  if (loop) return length > 0 ? std::fmod(into, length) : 0;
  return std::min(into, length);
}

void AudioListener::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace bv
