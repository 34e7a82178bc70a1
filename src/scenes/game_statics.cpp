/*
 * Puts the game's process-wide state back by running the three modules' own resets and those of
 * Gen and First, then clears three flags held as static members.
 */
#include "src/scenes/game_statics.h"

#include "src/basegame/statics.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/statics.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/core/gen.h"
#include "src/extras/statics.h"

namespace bv::game {

void reset_game_statics() {
  reset_basegame_statics();
  reset_cabinet_statics();
  reset_extras_statics();
  Gen::reset();
  First::reset();
  StoredMeter::DeferSaves = false;
  DeveloperSwitches::InFastAuto = false;
  DeveloperSwitches::InPrint = false;
}

}  // namespace bv::game
