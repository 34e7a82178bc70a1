#pragma once
// Sounds: the one effect source and the one music source that every game sound goes through. A
// new effect replaces the one playing; music loops or runs as a play list whose entry 0, the
// intro, is never played: the service plays entries 1 onwards in turn, round and round. Each
// source plays at its channel's volume from Gen (the options panel's knobs set them). Nothing is
// started in the fast test mode.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"

namespace bv::game {

class Sounds : public Component {
 public:
  static inline Sounds* instance = nullptr;
  static inline std::vector<ClipRef> PlayList;
  static inline int PlayIdx = 0;

  Weak<AudioSource> SFXAudioSource;
  Weak<AudioSource> MUSAudioSource;

  static void PlaySFX(ClipRef clip, float pitch = 1, bool loop = false);
  static void PlayMUS(ClipRef clip, float pitch = 1, bool loop = true);
  static void StopSFX();
  static bool isSFXPlaying();
  static void StopMUS();
  // The music already playing is not interrupted; the list starts at entry 1 when it ends, so
  // the intro in entry 0 is skipped.
  static void PlayMUSWithIntro(std::vector<ClipRef> clips);
  static void SetSFXVolume(int val);
  static void SetMUSVolume(int val);

  void start() override;
  // The play-list service, after the frame's updates.
  static constexpr bool kOnlyShows = true;  // what is heard
  void late_update() override;
  void on_destroy() override { release_singleton(instance, this); }

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static void _Play(AudioSource* source, ClipRef clip, float volume, bool loop, float pitch);
};

}  // namespace bv::game
