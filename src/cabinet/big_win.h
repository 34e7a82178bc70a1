#pragma once
// BigWin: the celebration of a big win, 50 times the total stake or more. A banner pops up over
// the reels with the win's title and amount, a shower of coins bursts from behind it and the
// fanfare plays; all of it scales with the size of the win: from 50 times the stake "BIG WIN",
// from 200 "HUGE WIN", from 1000 "MEGA WIN", each with a larger banner, a denser and longer
// shower and a higher fanfare. The component sits on an object that stays active, its Display
// beneath it hidden until Show; whoever shows it waits its length (or less) and hides it.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_emitter.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"

namespace bv::game {

class BigWin : public Component {
 public:
  struct Size {
    int32_t times_stake;  // the least win, in total stakes
    float seconds;        // how long it shows
    float coins_per_second;
    float banner_scale;
    float fanfare_pitch;  // a tone higher for each size up
  };
  static constexpr std::array<Size, 3> kSizes{{
      {50, 3.0f, 24, 1.0f, 1.0f},
      {200, 4.5f, 48, 1.12f, 1.122f},
      {1000, 6.0f, 90, 1.25f, 1.26f},
  }};

  static inline BigWin* instance = nullptr;

  // Set in the scene.
  Weak<GameObject> Display;  // everything drawn: hidden while no big win shows
  Weak<Sprite> Title;        // shows the size's title sprite
  Weak<Label> Amount;
  Weak<ParticleEmitter> Coins;
  Weak<TweenScale> PopUp;  // forward: from small to the size's scale
  ClipRef SFX_BigWinFanfare;

  // The size a win of `win` on a total stake of `stake` reaches; none below 50 stakes.
  static std::optional<int> SizeOf(int32_t win, int32_t stake);
  // Shows the celebration of size `size` for `win`; returns how long it lasts, in seconds.
  static double Show(int size, int32_t win);
  static void Hide();
  static bool Showing();

  void awake() override { claim_singleton(instance, this); }
  void on_destroy() override { release_singleton(instance, this); }
  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
