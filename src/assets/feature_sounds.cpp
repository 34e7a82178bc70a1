// The features' effects: the carousel and its boxes, the pick-a-win tray, the knockout tablets,
// the jewel train's warning and the GC panel's chime.
#include "engine/audio/synth.h"
#include "src/assets/sound_catalogue.h"
#include "src/assets/sound_kit.h"

namespace bv::game::sfx {

using namespace sound;
using synth::Envelope;
using synth::Wave;

// The carousel swinging round: a long airy sweep with a soft bell as it settles.
AudioClip carousel(bool on) {
  Track t(1.1f);
  t.add(whoosh(on, 0.9f), 0);
  t.add(fm_bell(midi_hz(on ? 79.f : 72.f), 0.35f, 2.f, 1.5f, 0.3f), 0.75f);
  return t.finish(0.65f);
}

// A key turning in the lock: three dry ratchet clicks.
AudioClip key_turn() {
  Track t(0.4f);
  for (int i = 0; i < 3; ++i) {
    t.add(synth::tone(2400 - 300.f * i, 0.02f, {0.001f, 0.008f, 0.2f, 0.01f}, Wave::Square, 0.2f),
          i * 0.11f);
    t.add(hat(0.12f, 30u + unsigned(i)), i * 0.11f);
  }
  return t.finish(0.6f);
}

// The catch flipping up: a metallic clack.
AudioClip latch_up() {
  Track t(0.3f);
  t.add(kick(0.4f), 0);
  t.add(fm_bell(1300, 0.2f, 1.41f, 5.f, 0.35f), 0.005f);
  return t.finish(0.65f);
}

// The lid lifting: a slow wooden creak rising in pitch.
AudioClip lid_up() {
  Track t(0.8f);
  t.add(synth::sweep(140, 320, 0.7f, {0.05f, 0.1f, 0.7f, 0.2f}, Wave::Square, 0.12f), 0);
  t.add(synth::noise_burst(0.6f, {0.1f, 0.1f, 0.4f, 0.3f}, 0.1f, 41), 0.05f);
  return t.finish(0.55f);
}

// The feature's picture springing out of its box.
AudioClip boing() {
  Track t(0.6f);
  t.add(synth::sweep(180, 720, 0.18f, {0.003f, 0.05f, 0.8f, 0.05f}, Wave::Triangle, 0.4f), 0);
  t.add(synth::sweep(720, 420, 0.35f, {0.01f, 0.1f, 0.6f, 0.2f}, Wave::Triangle, 0.3f), 0.17f);
  return t.finish(0.7f);
}

// The tray tipping its gems away: a falling sweep and a rattle of stones.
AudioClip tray_turn() {
  Track t(1.0f);
  t.add(whoosh(false, 0.6f), 0);
  for (int i = 0; i < 6; ++i)
    t.add(fm_bell(midi_hz(84.f - 3 * i), 0.12f, 2.76f, 3.f, 0.2f), 0.25f + i * 0.09f);
  return t.finish(0.65f);
}

// The lights running over the tablets: a quick glittering run.
AudioClip tablet_scatter() {
  Track t(1.0f);
  for (int i = 0; i < 14; ++i)
    t.add(square_lead(midi_hz(i % 3 == 0   ? 91.f
                              : i % 3 == 1 ? 86.f
                                           : 88.f),
                      0.05f, 0.12f),
          i * 0.067f);
  return t.finish(0.6f);
}

// A tablet flipping over and landing.
AudioClip tablet_turn() {
  return whoosh(true, 0.45f);
}

AudioClip tablet_land() {
  Track t(0.25f);
  t.add(kick(0.7f), 0);
  t.add(hat(0.25f, 52u), 0.01f);
  return t.finish(0.7f);
}

// A gem touching down on the tray: a small glassy clink.
AudioClip gem_land() {
  Track t(0.2f);
  t.add(fm_bell(midi_hz(98), 0.12f, 3.5f, 2.f, 0.22f), 0);
  t.add(hat(0.08f, 61u), 0);
  return t.finish(0.5f);
}

// Six seconds left: three urgent beeps.
AudioClip time_warning() {
  Track t(0.9f);
  for (int i = 0; i < 3; ++i)
    t.add(synth::tone(midi_hz(93), 0.16f, {0.002f, 0.02f, 0.8f, 0.04f}, Wave::Square, 0.3f),
          i * 0.28f);
  return t.finish(0.7f);
}

// One cherry of the GC panel's shower: a tiny high bell, quiet as many ring together.
AudioClip chime() {
  Track t(0.3f);
  t.add(fm_bell(midi_hz(96), 0.28f, 3.5f, 1.2f, 0.3f), 0);
  return t.finish(0.35f);
}

}  // namespace bv::game::sfx
