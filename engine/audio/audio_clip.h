#pragma once
// A mono sound: float samples from -1 to 1 at `rate` per second. The game synthesises its clips
// at start-up (synth.h) and shares them read-only between sources.
#include <memory>
#include <string>
#include <vector>

namespace bv {

struct AudioClip {
  static constexpr int kDefaultRate = 44100;

  std::string name;
  int rate = kDefaultRate;
  std::vector<float> samples;

  double length() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
  // The largest absolute sample: 0 for silence.
  float peak() const;
};

using ClipRef = std::shared_ptr<const AudioClip>;

inline ClipRef share(AudioClip clip) {
  return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace bv
