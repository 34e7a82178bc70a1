// The map scroll's sound: parchment rustling as it rolls, then the roll settling.
#include "engine/audio/synth.h"
#include "src/assets/sound_catalogue.h"
#include "src/assets/sound_kit.h"

namespace bv::game::sfx {

using namespace sound;
using synth::Envelope;
using synth::Wave;

// Crackles of soft noise that thin out as the sheet runs off the roll, over a dry paper hiss,
// and a low wooden knock as the roll comes to rest.
AudioClip unroll() {
  constexpr float kSeconds = 1.3f;
  Track t(kSeconds);
  t.add(synth::noise_burst(1.1f, {0.08f, 0.2f, 0.5f, 0.5f}, 0.12f, 41), 0);
  for (int i = 0; i < 14; ++i) {
    const float at = 0.02f + i * 0.075f;
    t.add(synth::noise_burst(0.05f, {0.003f, 0.015f, 0.3f, 0.03f}, 0.3f - i * 0.015f,
                             50u + unsigned(i)),
          at);
  }
  t.add(synth::sweep(160, 110, 0.18f, {0.004f, 0.05f, 0.4f, 0.1f}, Wave::Triangle, 0.35f), 1.08f);
  t.add(kick(0.25f), 1.08f);
  return t.finish(0.6f);
}

}  // namespace bv::game::sfx
