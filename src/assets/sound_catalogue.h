#pragma once
// What each game sound is: the clip field names it serves, whether it is music, and how it is
// made (sound_effects.cpp, sound_music.cpp).
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace bv::game {

struct SoundRecipe {
  std::vector<std::string_view> names;
  bool music;
  std::function<AudioClip()> make;
};

const std::vector<SoundRecipe>& sound_recipes();

// The makers, one per sound.
namespace sfx {
AudioClip reel_stop(int reel);
AudioClip suspense(int reel);
AudioClip line_win();
AudioClip chink();
AudioClip dingding();
AudioClip transfer();
AudioClip till();
AudioClip trill();
AudioClip gc_add();
AudioClip gc_won();
AudioClip reseed();
AudioClip comms(bool on);
AudioClip start_pressed();
AudioClip bet_changed();
AudioClip forcedown(int half);
AudioClip aperture(bool open);
AudioClip whoosh(bool up, float seconds);
AudioClip gamble_card();
AudioClip gamble_win();
AudioClip gamble_lose();
AudioClip change_tone();
AudioClip wheel_stopped();
AudioClip sparkle();
AudioClip carousel(bool on);
AudioClip key_turn();
AudioClip latch_up();
AudioClip lid_up();
AudioClip boing();
AudioClip tray_turn();
AudioClip tablet_scatter();
AudioClip tablet_turn();
AudioClip tablet_land();
AudioClip gem_land();
AudioClip time_warning();
AudioClip chime();
AudioClip unroll();
}  // namespace sfx

namespace music {
AudioClip hold_now();
AudioClip nudge_now();
AudioClip gamble_wait();
AudioClip free_games_intro();
AudioClip free_games_loop();
AudioClip wait_start();
AudioClip wheel_wait();
AudioClip wheel_spin();
AudioClip pay_pot_tune();
}  // namespace music

}  // namespace bv::game
