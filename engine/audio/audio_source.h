#pragma once
// Plays one clip at a time through the Mixer. Whether it is playing follows GAME time: a clip
// that does not loop stops counting as playing once clip length / pitch seconds of game time
// have passed since play(), headless as in the window, so logic that waits for a sound (start
// the next music when this one ends) runs the same under World::step_fixed(). What is heard is
// the mixer's business: it reads the clip from its own position, which advances with what it
// has mixed. Hiding the object or disabling the source stops it.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace bv {

class AudioSource : public Component {
 public:
  ClipRef clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed; at most 0 counts as kMinPitch
  bool loop = false;

  static constexpr float kMinPitch = 0.01f;

  // Plays the clip from its start, restarting it if it was playing. Nothing without a clip.
  void play();
  void stop() { playing_ = false; }
  bool is_playing() const;
  // Game-time seconds since play(), scaled by pitch and wrapped by the clip length when looping:
  // how far into the clip the game believes it is.
  double position() const;
  float effective_pitch() const { return pitch > kMinPitch ? pitch : kMinPitch; }

  void on_disable() override { stop(); }

 private:
  friend class Mixer;
  bool playing_ = false;
  double started_at_ = 0;    // game time of play()
  double mix_position_ = 0;  // the mixer's read position, in clip samples
};

// The listener's master volume: it scales everything the mixer produces. Reset to 1 with the
// static state.
class AudioListener {
 public:
  static float volume() { return volume_; }
  static void set_volume(float volume);
  // The player's sound off switch, over every volume.
  static bool muted() { return muted_; }
  static void set_muted(bool muted) { muted_ = muted; }

 private:
  static inline float volume_ = 1;
  static inline bool muted_ = false;
};

}  // namespace bv
