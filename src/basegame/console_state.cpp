/*
 * Registers the base game's values with the console, each as a name and a function that reads the
 * value when called, and adds the frig command. Readers that need a scene object test its instance
 * first, so registration can come before the scene exists. Most of them then give null, while
 * total_bet gives 0. The helpers above the registration build the values that are lists or
 * objects.
 */
#include "src/basegame/console_state.h"

#include <array>

#include "engine/console/command_text.h"
#include "engine/core/game_object.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/win.h"
#include "src/core/cycle_flags.h"
#include "src/extras/free_games.h"
#include "src/extras/gc_multiplier.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"
#include "src/rules/math_variant.h"

namespace bv::game {
namespace {

using nlohmann::json;

// A field of the running game, null while no game scene runs.
template <class F>
Console::StateField of_game(F read) {
  // The instance is looked up at each call, not captured, so the field follows the scene as it
  // comes and goes. Both arms are json because the conditional needs one common type.
  return [read]() -> json { return BaseGame::instance ? json(read(*BaseGame::instance)) : json(); };
}

// Gives one list per reel with four names, from row -1 above the window to row 2 at the bottom.
// Between SetSpin and StartSpin these are the symbols the reels will stop on, because GetSymbol
// takes the pending travel into account.
json window() {
  json reels = json::array();
  for (int32_t reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) {
    json rows = json::array();
    for (int32_t row = -1; row <= 2; ++row)
      rows.push_back(symbol_name(BaseReels::GetSymbol(reel, row)));
    reels.push_back(rows);
  }
  return reels;
}

// The stored game in progress, its phase by name ("ZCAINIT": none; game 0 before the game scene).
json game_in_progress() {
  // Goes through the record's own text form, so that text must be valid JSON or the parse throws.
  // The phase is then overwritten with its name.
  json record = json::parse(GameInProgress::to_text(GameInProgress::Get()));
  record["phase"] = flow_state_name(GameInProgress::Get().phase);
  return record;
}

json lamps() {
  json out = json::object();
  for (int b = 0; b < kButtonCount; ++b) {
    // The button number indexes kButtonNames and the lamp state indexes kFlashStateNames, so both
    // tables must keep the order of their enums.
    const auto state = Buttons::LampState(static_cast<Button>(b));
    out[std::string(kButtonNames[b])] = kFlashStateNames[static_cast<size_t>(state)];
  }
  return out;
}

// The window cells boxed now ([reel, row], row 0 the top) and the line framed (1-based, or null).
json highlight() {
  json cells = json::array();
  for (int reel = 0; reel < Lines::kBoxReels; ++reel) {
    for (int row = 0; row < Lines::kBoxRows; ++row) {
      // Without a Lines object each box is null, and the cell list comes out empty.
      const auto* box =
          Lines::instance ? Lines::instance->AppatureBoxSprites[reel][row].get() : nullptr;
      // Since cells is an array, the braced pair is appended as one nested [reel, row] entry.
      if (box && box->enabled()) cells.push_back({reel, row});
    }
  }
  // FramedLine counts from 0 and is negative when no line is framed: 0 is shown as 1, and -1 as
  // null.
  return {{"line", Lines::FramedLine >= 0 ? json(Lines::FramedLine + 1) : json()},
          {"cells", cells}};
}

// Returns an error text, or an empty string on success. FrigReels returns silently when the
// placement is off or a reel moves, so those cases are tested here first to give the user a
// reason.
std::string frig(const Console::Args& args) {
  if (auto e = Console::expect_args(args, 2, "frig REEL ROW"); !e.empty()) return e;
  const auto reel = parse_count(args[0], BaseData::MAXGAMEREELS_COUNT - 1);
  const auto row = parse_count(args[1], 2);
  if (!reel || !row) return "REEL must be 0 to 5 and ROW 0 (up), 1 or 2 (down)";
  if (!BaseReels::instance) return "no reels: the game scene is not running";
  if (!BaseReels::instance->InFrig) return "the test placement is off (start with --frig)";
  if (BaseReels::inmotion(BaseData::RL123456) != 0) return "the reels are moving";
  // FrigReels reads just the first character of the name, which is enough for reels 0 to 5. Row 1
  // moves nothing but still makes the next spin a whole turn.
  BaseReels::instance->FrigReels(std::to_string(*reel), static_cast<int32_t>(*row));
  return {};
}

}  // namespace

void register_game_console(Console& console) {
  console.add_state("flow", [] { return json(flow_state_name(Gen::Flow)); });
  console.add_state("pause_flow", [] { return json(static_cast<bool>(CycleFlags::PauseFlow)); });
  // The flow shows the state it resumes in; this says what holds it meanwhile.
  console.add_state("presenting", [] {
    const char* what = CycleFlags::Presenting();
    // A null pointer must become a json null here, as it cannot be turned into a string.
    return what ? json(what) : json();
  });
  console.add_state("credit", [] { return json(Credit::ValueGet()); });
  console.add_state("bank", [] { return json(Bank::ValueGet()); });
  console.add_state("win", [] { return json(Win::ValueGet()); });
  console.add_state("free_games", [] { return json(FreeGames::ValueGet()); });
  console.add_state("gc_multiplier", [] { return json(GCMultiplier::ValueGet()); });
  console.add_state("bet", [] { return json(Bet::ValueGet()); });
  console.add_state("total_bet",
                    [] { return json(TotalBet::instance ? TotalBet::ValueGet() : 0); });
  console.add_state("lines_idx",
                    [] { return Lines::instance ? json(Lines::instance->idx) : json(); });
  console.add_state("reel6_active", [] { return json(Lines::Reel6Active); });
  console.add_state("math_variant", [] { return json(MathVariants::InForce().name); });
  console.add_state("in_autoplay", of_game([](const BaseGame& g) { return g.InAutoPlay; }));
  console.add_state("autoplay_games",
                    of_game([](const BaseGame& g) { return g.responsible_play.AutoGames; }));
  console.add_state("autoplay_stopped",
                    of_game([](const BaseGame& g) { return g.responsible_play.AutoPlayStopped; }));
  console.add_state("hold_avail", of_game([](const BaseGame& g) { return g.HoldAvail; }));
  console.add_state("held_mask", of_game([](const BaseGame& g) { return g.HeldMask; }));
  console.add_state("window", window);
  console.add_state("game_in_progress", game_in_progress);
  console.add_state("lines_won", [] { return json(BaseReels::bgwinsfound); });
  console.add_state("lamps", lamps);
  console.add_state("highlight", highlight);
  // Whether the first launch's "PRESS START" hint is drawn now.
  console.add_state("press_start_hint", of_game([](const BaseGame& g) {
                      // The hint counts as drawn when its object exists and is active together
                      // with its parents, and its label is visible.
                      const GameObject* hint = g.FingerHelper.get();
                      const auto* label = hint && hint->active_in_hierarchy()
                                              ? hint->get_component<Label>()
                                              : nullptr;
                      return label && label->visible;
                    }));
  console.add_command("frig", frig);
}

}  // namespace bv::game
