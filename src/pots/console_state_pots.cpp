#include "src/pots/console_state_pots.h"

#include "src/pots/pots.h"

namespace bv::game {
namespace {

using nlohmann::json;

json pots_state() {
  json shown = json::array(), server = json::array();
  for (const pot_struct& pot : Pots::AllPots) {
    shown.push_back(pot.CurrentDisplayValue);
    server.push_back(pot.MaxDisplayValue);
  }
  return {{"shown", shown},
          {"server", server},
          {"granted", Pots::GetPotWon()},
          {"refreshing", Pots::refreshing()}};
}

}  // namespace

void register_pots_console(Console& console) {
  console.add_state("pots", pots_state);
  console.add_state("vtp", [] { return json(Pots::StoredVTP()); });
}

}  // namespace bv::game
