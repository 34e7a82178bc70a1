#include "engine/sdl/audio_output.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <string>

#include "engine/audio/mixer.h"
#include "engine/log/log.h"

namespace bv {
namespace {
constexpr int kQueuedFrames = Mixer::kRate * 70 / 1000;
constexpr int kBytesPerFrame = Mixer::kChannels * sizeof(float);

#ifndef __EMSCRIPTEN__
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines of errors (eight without a sound card) to standard error before SDL
// reports the failure, which the game says in one line. SDL loads ALSA at run time, so its error
// handler is set through the same library, when it is there.
void quiet_alsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // kept open: SDL uses it
  if (!alsa) return;
  auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler) set_handler(&ignore_alsa_error);
}
#else
void quiet_alsa() {}  // the browser's sound is the page's: no ALSA, no libraries loaded
#endif

}  // namespace

AudioOutput::AudioOutput() {
  quiet_alsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warn(std::string("no audio: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = 1024;
  // No changes allowed: SDL converts to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    Log::warn(std::string("no audio device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::feed() {
  if (device_ == 0) return;
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
  // At 44,100 Hz the target is 3,087 frames, so with 2,000 still queued 1,087 are mixed.
  const int frames = kQueuedFrames - queued;
  if (frames <= 0) return;
  buffer_.resize(static_cast<size_t>(frames) * Mixer::kChannels);
  Mixer::mix(buffer_.data(), frames);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames) * kBytesPerFrame);
}

}  // namespace bv
