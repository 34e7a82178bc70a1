// Fast auto-play leaves what only shows untouched while nothing is drawn; switched back on, the
// next drawn frame must look exactly like that of a run drawn all along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/panel_types.h"
#include "src/sim/sim.h"

namespace bv::game {
namespace {

// What a frame shows: every label's text and every sprite's picture with whether each is drawn,
// every lamp, and the game's counters (the two runs must have played the same games).
std::vector<std::string> screen() {
  std::vector<std::string> out;
  std::vector<Label*> labels;
  World::components(labels, true);
  for (const Label* l : labels) {
    out.push_back(l->game_object().path() + " label " + std::to_string(l->drawable()) + " " +
                  l->text);
  }
  std::vector<Sprite*> sprites;
  World::components(sprites, true);
  for (const Sprite* s : sprites) {
    out.push_back(s->game_object().path() + " sprite " + std::to_string(s->drawable()) + " " +
                  s->sprite_name);
  }
  for (int b = 0; b < kButtonCount; ++b) {
    out.push_back(std::string(kButtonNames[size_t(b)]) + " lamp " +
                  std::to_string(int(Buttons::LampState(static_cast<Button>(b)))));
  }
  const BaseGame& game = *BaseGame::instance;
  out.push_back("games " + std::to_string(game.auto_gamenum) + " won " +
                std::to_string(game.auto_won));
  return out;
}

bool some_lamp_on() {
  for (int b = 0; b < kButtonCount; ++b) {
    if (Buttons::LampState(static_cast<Button>(b)) != FlashState::OFF) return true;
  }
  return false;
}

// Plays `frames` frames, then on to the first frame with a lamp on (both runs play the same
// games, so they stop on the same frame).
void play(SimGame& sim, int frames) {
  for (int f = 0; f < frames; ++f) sim.Step();
  while (!some_lamp_on()) sim.Step();
}

struct Case {
  int lines;
  int undrawn_frames;  // at least, before drawing is switched back on
};

// Run A is drawn from the start; run B only from a frame with a lamp on. Both are compared at
// the switch (before B's next frame: what on_drawn restored), on the first frame drawn after
// it and again a few hundred frames later.
TEST(SimDrawing, DrawingSwitchedBackOnShowsWhatAnUndrawnRunSkipped) {
  constexpr int kLaterFrames = 613;
  for (const Case c : {Case{0, 0}, Case{0, 4001}, Case{1, 2503}, Case{1, 6007}}) {
    SimOptions o;
    o.lines = c.lines;
    std::vector<std::string> drawn_switch, drawn_first, drawn_later;
    {
      SimGame sim(o, 17);
      ASSERT_TRUE(sim.game()) << sim.error();
      World::set_drawn(true);
      play(sim, c.undrawn_frames);
      drawn_switch = screen();
      sim.Step();
      drawn_first = screen();
      for (int f = 0; f < kLaterFrames; ++f) sim.Step();
      drawn_later = screen();
    }
    SimGame sim(o, 17);
    ASSERT_TRUE(sim.game()) << sim.error();
    play(sim, c.undrawn_frames);
    World::set_drawn(true);
    EXPECT_EQ(screen(), drawn_switch) << "lines " << c.lines << ", after " << c.undrawn_frames;
    sim.Step();
    EXPECT_EQ(screen(), drawn_first) << "lines " << c.lines << ", after " << c.undrawn_frames;
    for (int f = 0; f < kLaterFrames; ++f) sim.Step();
    EXPECT_EQ(screen(), drawn_later) << "lines " << c.lines << ", after " << c.undrawn_frames;
  }
}

}  // namespace
}  // namespace bv::game
