#pragma once
// The sound card: an SDL audio device at 44,100 Hz stereo float, fed from the main thread.
// Each frame tops the device's queue up to about 70 ms from the Mixer (no callback thread), so
// a late frame rarely starves it and a new sound starts within a few frames.
#include <SDL.h>

#include <vector>

namespace bv {

class AudioOutput {
 public:
  // Opens the default device; without one (no sound server, a CI machine) the game runs
  // silent and says so once in the log.
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool open() const { return device_ != 0; }
  // Mixes and queues what the device needs to stay ~70 ms ahead.
  void feed();

 private:
  SDL_AudioDeviceID device_ = 0;
  std::vector<float> buffer_;
};

}  // namespace bv
