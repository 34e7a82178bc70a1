#pragma once
// Instruments and a mixing track for the game's synthesised sound, on top of the engine's
// synth helpers: FM bells, square leads, plucks, bass and drums placed at times on a track that
// is normalised (never clipped) when finished.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace bv::game::sound {

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
float midi_hz(float note);

// A two-operator FM bell: bright when struck, mellowing as it rings.
AudioClip fm_bell(float hz, float seconds, float ratio = 3.5f, float index = 4.f,
                  float volume = 0.5f);
AudioClip square_lead(float hz, float seconds, float volume = 0.3f);
AudioClip triangle_pluck(float hz, float seconds, float volume = 0.5f);
AudioClip bass(float hz, float seconds, float volume = 0.45f);
AudioClip kick(float volume = 0.6f);
AudioClip hat(float volume = 0.2f, unsigned seed = 7);

// Clips placed at times (seconds) on a timeline of fixed length. Placing past the end cuts
// the clip, so a loop built on a track ends where it began: at silence.
class Track {
 public:
  explicit Track(float seconds);
  void add(const AudioClip& clip, float at, float gain = 1.f);
  // Scales the mix so its peak is exactly `peak` (sounds come out equally loud whatever their
  // parts add up to, and never clip) and fades the first and last few milliseconds to zero.
  AudioClip finish(float peak = 0.8f) const;

 private:
  std::vector<float> samples_;
};

// A note of a tune: `step` counts in the tune's step length, `length` in steps.
struct Note {
  float step;
  float midi;
  float length = 1;
};

enum class Voice { Bell, Lead, Pluck, Bass };

// Places the notes on `track`, one step lasting `step_seconds`, starting at `offset` seconds.
void play(Track& track, const std::vector<Note>& notes, Voice voice, float step_seconds,
          float gain = 1.f, float offset = 0.f);

}  // namespace bv::game::sound
