/*
 * Gives stake tests a scene with the credit, bet, line and total bet components wired together. A
 * test stores any bet or line choice first, then calls build() once, because the components read
 * their settings as they start. It then sets a button flag with press(), lets Bet or Lines handle
 * it through WaitStart(), and reads the result from the labels, the effect source and the line
 * boxes.
 */
#pragma once
// The stake's objects on their own: credit, free games, bet, lines with their marks, boxes and
// aperture, total bet, and the sounds with an effect source to see what plays.
#include <string>

#include "engine/audio/synth.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/cabinet/total_bet.h"
#include "src/core/cycle_flags.h"
#include "src/rules/base_data.h"

namespace bv::game {

class StakeTest : public CabinetTest {
 protected:
  // BaseData and CycleFlags hold static state, so they are reset both before and after a test, and
  // one test's locked stake or changed data does not reach the next.
  void SetUp() override {
    CabinetTest::SetUp();
    BaseData::reset();
    CycleFlags::reset();
  }
  void TearDown() override {
    CycleFlags::reset();
    BaseData::reset();
    CabinetTest::TearDown();
  }

  // Builds and starts everything with this much credit.
  void build(int32_t credit) {
    store("Credit", credit);
    auto& sounds_object = World::create("Sounds");
    sounds_object.add_component<Sounds>().SFXAudioSource =
        &sounds_object.add_component<AudioSource>();
    make_meter<Credit>("Credit");
    bet = &make_meter<Bet>("Bet");
    bet->SFX_Betchanged = clip(300);
    // Lines is handed no references to these objects and has to find them by name, so the names
    // must match exactly and exist before it starts. Reels count from 0 and rows from 1: "0Pos1"
    // to "4Pos3".
    for (int n = 1; n <= 20; ++n) World::create("Line" + std::to_string(n));
    World::create("Line1G");
    World::create("Line1GPan");
    for (int reel = 0; reel < 5; ++reel) {
      for (int row = 1; row <= 3; ++row)
        World::create(std::to_string(reel) + "Pos" + std::to_string(row));
    }
    auto& lines_object = World::create("Lines");
    lines = &lines_object.add_component<Lines>();
    lines->SpriteDisplay = &lines_object.add_component<Label>();
    lines->Panel2d = &World::create("Panel2d");
    lines->AppatureTopTween = &World::create("ApTop").add_component<TweenPosition>();
    lines->AppatureBotTween = &World::create("ApBot").add_component<TweenPosition>();
    lines->SFX_Changed = clip(400);
    lines->SFX_GCOpen = clip(500);
    lines->SFX_GCClose = clip(600);
    auto& total_object = World::create("TotalBet");
    total_object.add_component<TotalBet>().SpriteDisplay = &total_object.add_component<Label>();
    // Brings the new objects into the world first, so that the following frame can start them all.
    World::flush();
    step();
  }
  static ClipRef clip(float hz) { return share(synth::tone(hz, 0.1f)); }
  // Just raises the flag. Nothing happens until a WaitStart() call looks at it.
  static void press(Button b) { Buttons::Inputs[button_index(b)] = true; }
  // Gives 1 or 0, not a running count: whether this clip is on the effect source and sounding
  // right now.
  static int sfx_plays_of(const ClipRef& c) {
    auto* sfx = Sounds::instance->SFXAudioSource.get();
    return sfx->clip == c && sfx->is_playing() ? 1 : 0;
  }
  static std::string total_text() { return TotalBet::instance->SpriteDisplay->text; }
  // The line whose five cells are framed (1-based), 0 when none, -1 when the boxes match no line.
  int framed_line() const {
    int lit = 0;
    for (auto& reel : lines->AppatureBoxSprites)
      for (auto& box : reel) lit += box->enabled() ? 1 : 0;
    if (lit == 0) return 0;
    for (int line = 0; line < 20; ++line) {
      // A line frames exactly five boxes, one per reel. Any other number lit, such as four or ten,
      // fails for all lines and ends in -1.
      bool all = lit == 5;
      for (int reel = 0; reel < 5 && all; ++reel)
        all = lines->AppatureBoxSprites[reel][BaseData::winline_offsets[line][reel]]->enabled();
      if (all) return line + 1;
    }
    return -1;
  }

  Bet* bet = nullptr;
  Lines* lines = nullptr;
};

}  // namespace bv::game
