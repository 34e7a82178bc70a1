// The short effects: bright, quick and never clipped (each ends in Track::finish).
#include <cmath>

#include "engine/audio/synth.h"
#include "src/assets/sound_catalogue.h"
#include "src/assets/sound_kit.h"

namespace bv::game::sfx {

using namespace sound;
using synth::Envelope;
using synth::Wave;

// A solid mechanical stop: a low thump with a short square blip, a whole tone higher per reel.
AudioClip reel_stop(int reel) {
  Track t(0.2f);
  t.add(kick(0.7f), 0);
  t.add(synth::tone(midi_hz(55.f + 2 * reel), 0.09f, {0.002f, 0.03f, 0.4f, 0.04f}, Wave::Square,
                    0.18f),
        0.005f);
  t.add(hat(0.15f, 11u + unsigned(reel)), 0);
  return t.finish(0.7f);
}

// The stop while a top-game symbol is in view: a rising ding that climbs with each reel.
AudioClip suspense(int reel) {
  Track t(0.6f);
  t.add(kick(0.5f), 0);
  float note = 72.f + 2 * reel;
  t.add(fm_bell(midi_hz(note), 0.55f, 2.f, 3.f, 0.45f), 0.01f);
  t.add(synth::sweep(midi_hz(note - 12), midi_hz(note), 0.3f, {0.01f, 0.1f, 0.6f, 0.1f},
                     Wave::Triangle, 0.2f),
        0.01f);
  return t.finish(0.75f);
}

// The line-win sound (played higher with each winning line): a quick sparkling major arpeggio.
AudioClip line_win() {
  Track t(0.7f);
  const float notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) t.add(fm_bell(midi_hz(notes[i]), 0.45f, 3.5f, 2.f, 0.35f), i * 0.06f);
  t.add(square_lead(midi_hz(84), 0.2f, 0.12f), 0.24f);
  return t.finish(0.75f);
}

// One count-up step: a small coin bell (played near twice its pitch, so written low).
AudioClip chink() {
  Track t(0.14f);
  t.add(fm_bell(900, 0.14f, 2.76f, 2.5f, 0.5f), 0);
  return t.finish(0.55f);
}

AudioClip dingding() {
  Track t(0.42f);
  t.add(fm_bell(midi_hz(88), 0.2f, 3.5f, 2.f, 0.45f), 0);
  t.add(fm_bell(midi_hz(84), 0.22f, 3.5f, 2.f, 0.45f), 0.2f);
  return t.finish(0.75f);
}

AudioClip transfer() {
  Track t(0.09f);
  t.add(synth::sweep(880, 1320, 0.08f, {0.002f, 0.02f, 0.6f, 0.03f}, Wave::Square, 0.25f), 0);
  return t.finish(0.45f);
}

// A cash register: the bell and the rattle of the drawer.
AudioClip till() {
  Track t(0.9f);
  t.add(synth::noise_burst(0.25f, {0.002f, 0.05f, 0.3f, 0.15f}, 0.25f, 3), 0);
  t.add(fm_bell(midi_hz(91), 0.85f, 2.4f, 3.f, 0.5f), 0.08f);
  t.add(fm_bell(midi_hz(96), 0.7f, 2.4f, 2.f, 0.3f), 0.12f);
  return t.finish(0.8f);
}

AudioClip trill() {
  Track t(0.9f);
  for (int i = 0; i < 18; ++i)
    t.add(square_lead(midi_hz(i % 2 ? 84.f : 88.f), 0.045f, 0.18f), i * 0.048f);
  t.add(fm_bell(midi_hz(96), 0.4f), 0.48f);
  return t.finish(0.75f);
}

AudioClip gc_add() {
  Track t(0.6f);
  t.add(synth::sweep(midi_hz(72), midi_hz(84), 0.25f, {0.005f, 0.05f, 0.7f, 0.08f}, Wave::Triangle,
                     0.35f),
        0);
  t.add(fm_bell(midi_hz(91), 0.35f), 0.24f);
  return t.finish(0.75f);
}

AudioClip gc_won() {
  Track t(1.0f);
  play(t, {{0, 72}, {1, 76}, {2, 79}, {3, 84, 3}}, Voice::Lead, 0.12f, 1.f);
  play(t, {{0, 84}, {1, 88}, {2, 91}, {3, 96, 3}}, Voice::Bell, 0.12f, 0.8f);
  play(t, {{0, 48, 3}, {3, 60, 3}}, Voice::Bass, 0.12f);
  return t.finish(0.8f);
}

// Ticks climbing while the multiplier counts up (stopped when the count ends).
AudioClip reseed() {
  Track t(1.9f);
  for (int i = 0; i < 19; ++i) t.add(fm_bell(midi_hz(72.f + i), 0.09f, 2.f, 1.5f, 0.35f), i * 0.1f);
  return t.finish(0.7f);
}

AudioClip comms(bool on) {
  Track t(0.26f);
  float a = on ? 79 : 86, b = on ? 86 : 79;
  t.add(triangle_pluck(midi_hz(a), 0.12f, 0.4f), 0);
  t.add(triangle_pluck(midi_hz(b), 0.12f, 0.4f), 0.12f);
  return t.finish(0.7f);
}

AudioClip start_pressed() {
  Track t(0.32f);
  t.add(synth::sweep(220, 660, 0.14f, {0.003f, 0.04f, 0.7f, 0.05f}, Wave::Square, 0.2f), 0);
  t.add(fm_bell(midi_hz(84), 0.2f), 0.12f);
  return t.finish(0.75f);
}

AudioClip bet_changed() {
  Track t(0.12f);
  t.add(square_lead(midi_hz(79), 0.05f, 0.2f), 0);
  t.add(square_lead(midi_hz(86), 0.06f, 0.2f), 0.055f);
  return t.finish(0.65f);
}

// The bet lowered to fit the credit: a falling warning, then a settling thump.
AudioClip forcedown(int half) {
  if (half == 1) {
    Track t(0.6f);
    t.add(synth::sweep(midi_hz(79), midi_hz(67), 0.55f, {0.01f, 0.1f, 0.7f, 0.1f}, Wave::Square,
                       0.18f),
          0);
    return t.finish(0.7f);
  }
  Track t(0.3f);
  t.add(kick(0.6f), 0);
  t.add(triangle_pluck(midi_hz(55), 0.25f), 0.01f);
  return t.finish(0.7f);
}

AudioClip aperture(bool open) {
  Track t(0.5f);
  t.add(synth::noise_burst(0.45f, {0.05f, 0.1f, 0.5f, 0.2f}, 0.15f, 5), 0);
  t.add(synth::sweep(open ? 200 : 600, open ? 600 : 200, 0.45f, {0.02f, 0.1f, 0.6f, 0.15f},
                     Wave::Triangle, 0.3f),
        0);
  t.add(fm_bell(midi_hz(open ? 88.f : 76.f), 0.2f), 0.28f);
  return t.finish(0.7f);
}

AudioClip whoosh(bool up, float seconds) {
  Track t(seconds);
  t.add(synth::noise_burst(seconds, {seconds * 0.4f, 0.05f, 0.6f, seconds * 0.5f}, 0.3f,
                           up ? 21 : 22),
        0);
  t.add(synth::sweep(up ? 300 : 900, up ? 900 : 300, seconds,
                     {seconds * 0.3f, 0.05f, 0.6f, seconds * 0.5f}, Wave::Sine, 0.2f),
        0);
  return t.finish(0.6f);
}

// One step of the ring light: a dry tick.
AudioClip gamble_card() {
  Track t(0.05f);
  t.add(synth::tone(1760, 0.03f, {0.001f, 0.01f, 0.3f, 0.015f}, Wave::Square, 0.15f), 0);
  t.add(hat(0.2f, 31), 0);
  return t.finish(0.4f);
}

AudioClip gamble_win() {
  Track t(1.3f);
  play(t, {{0, 67}, {1, 72}, {2, 76}, {3, 79}, {4, 84, 4}}, Voice::Lead, 0.11f);
  play(t, {{4, 88, 4}, {5, 91, 4}}, Voice::Bell, 0.11f, 0.8f);
  play(t, {{0, 48, 4}, {4, 60, 6}}, Voice::Bass, 0.11f);
  return t.finish(0.8f);
}

// The loss: a falling "wah-wah".
AudioClip gamble_lose() {
  Track t(1.3f);
  const float notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i)
    t.add(synth::tone(midi_hz(notes[i]), 0.28f, {0.01f, 0.05f, 0.7f, 0.08f}, Wave::Saw, 0.16f),
          i * 0.3f);
  t.add(synth::sweep(midi_hz(64), midi_hz(58), 0.4f, {0.01f, 0.05f, 0.7f, 0.15f}, Wave::Saw, 0.16f),
        0.9f);
  return t.finish(0.7f);
}

AudioClip change_tone() {
  Track t(0.25f);
  t.add(fm_bell(midi_hz(81), 0.25f, 3.5f, 1.5f, 0.45f), 0);
  return t.finish(0.7f);
}

AudioClip wheel_stopped() {
  Track t(0.5f);
  t.add(kick(0.6f), 0);
  t.add(fm_bell(midi_hz(79), 0.45f, 2.f, 3.f, 0.4f), 0.02f);
  t.add(fm_bell(midi_hz(86), 0.4f, 2.f, 3.f, 0.3f), 0.08f);
  return t.finish(0.75f);
}

// Symbols lighting up: a shimmer running up the scale.
AudioClip sparkle() {
  Track t(1.0f);
  const float scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
  for (int i = 0; i < 10; ++i)
    t.add(fm_bell(midi_hz(scale[i]), 0.3f, 3.5f, 1.5f, 0.3f), i * 0.065f);
  return t.finish(0.75f);
}

}  // namespace bv::game::sfx
