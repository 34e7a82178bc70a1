/*
 * Reports the gamble to the console as a JSON object, read afresh from the scene on each call.
 * With no Gamble component present it gives defaults for the live fields, while entry and history
 * come from statics and the store.
 */
#include "src/extras/console_state_extras.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/extras/gamble.h"

namespace bv::game {
namespace {

using nlohmann::json;

Gamble* running_gamble() {
  auto* object = World::find("Gamble");
  return object ? object->get_component<Gamble>() : nullptr;
}

json gamble_state() {
  json out = json::object();
  const Gamble* gamble = running_gamble();
  out["showing"] = gamble && gamble->game_object().active_in_hierarchy();
  out["entry"] = Gamble::pregambled_win;
  out["stake"] = gamble ? gamble->Winval : 0;
  out["card"] = gamble ? gamble->cardcurpos : 0;
  out["pick"] = kGambleOptionNames[gamble ? gamble->option : GAMBLE_NOTPRESSED];
  json history = json::array();
  for (int32_t entry : Gamble::StoredHistory()) {
    // Slots fill from the oldest, so the first 0 ends the list; a stored 12 goes out as card 11.
    if (entry == 0) break;
    history.push_back(entry - 1);
  }
  out["history"] = history;
  return out;
}

}  // namespace

void register_extras_console(Console& console) {
  console.add_state("gamble", gamble_state);
}

}  // namespace bv::game
