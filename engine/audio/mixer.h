#pragma once
// Mixes every playing AudioSource of the world into interleaved stereo (left, right) at
// kRate frames per second, honouring each source's volume, pitch (by reading its clip faster
// or slower, with linear interpolation) and loop, and the listener's master volume. The sum is
// clamped to -1..1. Main thread only: the window front end calls mix() once a frame for as many
// frames as the device needs and queues the result; headless nothing calls it, and sources
// still end by game time (AudioSource::is_playing).
#include <cstdint>

namespace bv {

class AudioSource;

class Mixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  // Whether anything will be heard: off without an audio device (and in runs that are never
  // heard, headless and the simulator). Makers of clips then keep only their lengths. On by
  // default.
  static bool heard() { return heard_; }
  static void set_heard(bool heard) { heard_ = heard; }

  // Writes frames * kChannels floats.
  static void mix(float* out, int frames);
  // The same as signed 16-bit samples.
  static void mix(int16_t* out, int frames);

 private:
  // Adds one source from its read position on, and moves the position on.
  static void add(AudioSource& source, float* out, int frames, float master);
  static inline bool heard_ = true;
};

}  // namespace bv
