#pragma once
// Sound synthesis for the game's effects and music: tones with an ADSR envelope, frequency
// sweeps, bell-like chimes, noise bursts, and joining clips one after another or on top of one
// another. silence, tone, sweep, chime and noise_burst make a clip at AudioClip::kDefaultRate
// whose length is exactly the requested seconds (rounded to whole samples) and which starts and
// ends at silence when its envelope has an attack and a release. sequence and mix keep their
// first part's rate, resample the one it is given.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace bv::synth {

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain is a level from 0 to 1. The release is the end
// of the note: a note shorter than attack + decay + release is cut into by its release.
struct Envelope {
  float attack = 0.01f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
  // The level at `t` seconds into a note of `length` seconds.
  float level(float t, float length) const;
};

// One partial of a chime: a frequency ratio to the fundamental, a relative amplitude and the
// seconds it takes to fall to 1/e.
struct Partial {
  float ratio = 1;
  float amplitude = 1;
  float decay = 0.5f;
};

AudioClip silence(float seconds);
AudioClip tone(float hz, float seconds, const Envelope& envelope = {}, Wave wave = Wave::Sine,
               float volume = 0.5f);
// Glides from one frequency to another (evenly in pitch, so an octave takes as long at any
// height).
AudioClip sweep(float from_hz, float to_hz, float seconds, const Envelope& envelope = {},
                Wave wave = Wave::Sine, float volume = 0.5f);
// The partials of a small bell: a fundamental with inharmonic overtones that die faster.
std::vector<Partial> bell_partials();
// A struck bell: the partials ring out, each with its own decay.
AudioClip chime(float hz, float seconds, const std::vector<Partial>& partials = bell_partials(),
                float volume = 0.5f);
// White noise through an envelope: clicks, rattles, whooshes. The same seed gives the same clip.
AudioClip noise_burst(float seconds, const Envelope& envelope = {}, float volume = 0.5f,
                      uint32_t seed = 1);

// The clips one after another.
AudioClip sequence(const std::vector<AudioClip>& parts);
// The clips on top of one another, as long as the longest, clamped to -1..1.
AudioClip mix(const std::vector<AudioClip>& parts);
// The same sound at another sample rate (linear interpolation); sequence and mix bring their
// parts to the first part's rate with it.
AudioClip resample(const AudioClip& clip, int rate);

}  // namespace bv::synth
