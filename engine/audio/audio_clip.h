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
  // The length of a clip kept without its samples because nothing can hear it (Mixer::heard):
  // a source playing it still ends when it would have.
  size_t silent_frames = 0;

  size_t frames() const { return samples.empty() ? silent_frames : samples.size(); }
  double length() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
  // Frees the samples and keeps the length.
  void drop_samples() {
    silent_frames = frames();
    std::vector<float>().swap(samples);
  }
  // The largest absolute sample: 0 for silence.
  float peak() const;
};

using ClipRef = std::shared_ptr<const AudioClip>;

inline ClipRef share(AudioClip clip) {
  return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace bv
