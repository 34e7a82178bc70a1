#pragma once
// The game fixture with the flow's own helpers: stepping to a state, windows found on the strips
// and the next spin arranged to stop on one.
#include <array>

#include "src/basegame/tests/game_fixture.h"
#include "src/cabinet/comms_line.h"
#include "src/core/cycle_flags.h"
#include "src/rules/line_wins.h"

namespace bv::game {

using B = BaseData;

// The travels every spin takes while the generator is pinned to its lowest draw.
constexpr std::array<int, 6> kLowTravels{6, 10, 14, 18, 22, 26};

// Strip tops of the five main reels drawn at random into `tops`, and the window they show.
inline Window random_window(std::array<int, 5>& tops) {
  Window w{};
  for (size_t r = 0; r < 5; ++r) {
    tops[r] = Random::range(0, 40);
    for (size_t row = 0; row < 3; ++row)
      w[r][row] = B::basegame_bands[r][static_cast<size_t>((tops[r] + row) % 40)];
  }
  return w;
}

class FlowTest : public GameTest {
 protected:
  // Steps until the flow is `state` between frames; false after `limit` frames.
  static bool run_until(FlowState state, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (Gen::Flow == state && !CycleFlags::PauseFlow) return true;
      step();
    }
    return false;
  }
  // Strip tops of the five main reels whose window pays exactly the lines of `lines` (found by a
  // seeded search over the strips).
  static std::array<int, 5> find_window(int32_t lines, int32_t enabled, int32_t value = 0) {
    Random::seed(99);
    for (int tries = 0; tries < 2000000; ++tries) {
      std::array<int, 5> tops{};
      const LineWins wins = score_lines(random_window(tops), enabled);
      int32_t paying = 0;
      for (size_t i = 0; i < 20; ++i) paying |= wins.found[i] ? 1 << i : 0;
      if (paying == lines && (value == 0 || wins.total == value)) return tops;
    }
    ADD_FAILURE() << "no such window";
    return {};
  }
  // Pins the travels low and places the reels so the next spin stops on `tops` (and the sixth
  // reel on `gc_top`).
  static void arrange_next_spin(const std::array<int, 5>& tops, int gc_top = 0) {
    Random::set_override([](int32_t lo, int32_t hi) { return hi == 1001 ? 1 : lo; });
    for (int r = 0; r < 5; ++r) place(r, (tops[r] + kLowTravels[r]) % 40);
    place(5, (gc_top + kLowTravels[5]) % 36);
  }
  // The process ends (with the quit hooks when `quit`) and the game is launched again on what
  // reached the disc.
  void relaunch(bool quit) {
    if (quit) World::application_quit();
    Random::set_override(nullptr);
    World::reset();
    StaticState::reset_all();
    GameSettings::store_secret = kSecret;
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    Random::seed(12345);  // a relaunch draws differently: nothing may depend on it
    rebuild();
  }
  static float sfx_pitch() { return Sounds::instance->SFXAudioSource->pitch; }
  // The message bar, as the scene has it.
  static void add_comms_line() {
    auto& object = World::create("CommsLabel");
    auto& line = object.add_component<CommsLine>();
    line.CommsLabel = &object.add_component<Label>();
    World::flush();
  }
};

}  // namespace bv::game
