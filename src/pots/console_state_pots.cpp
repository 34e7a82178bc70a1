#include "src/pots/console_state_pots.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/http/http_client.h"
#include "src/core/game_settings.h"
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
          {"local", GameSettings::local_server()},
          {"refreshing", Pots::refreshing()}};
}

// Steps frames, a millisecond of real time apart, until no request to the game server is in
// flight: a script's frames take no real time, so a reply would otherwise never come in time.
std::string await_server(Console& console, const Console::Args& args) {
  double limit = 5;
  if (args.size() > 1) return "usage: await_server [SECONDS]";
  if (!args.empty()) {
    try {
      limit = std::stod(args[0]);
    } catch (const std::exception&) {
      return "not a number of seconds: " + args[0];
    }
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  while (HttpClient::get().in_flight() > 0 || Pots::waiting()) {
    if (std::chrono::steady_clock::now() >= until) return "requests still in flight";
    console.step_frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  console.step_frames(1);  // the routines that sent them read the replies in the next frame
  return "";
}

}  // namespace

void register_pots_console(Console& console) {
  console.add_command("await_server", [&console](const Console::Args& args) {
    return await_server(console, args);
  });
  console.add_state("pots", pots_state);
  console.add_state("vtp", [] { return json(Pots::StoredVTP()); });
}

}  // namespace bv::game
