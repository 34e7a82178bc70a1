#include "app/launch/game_entry.h"

#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/http/http_client.h"
#include "engine/platform/platform.h"
#include "src/basegame/console_state.h"
#include "src/cabinet/console_state_alert.h"
#include "src/cabinet/console_state_cabinet.h"
#include "src/cabinet/console_state_glass.h"
#include "src/core/game_settings.h"
#include "src/extras/console_state_extras.h"
#include "src/features/console_state_top_game.h"
#include "src/persist/secured_player_prefs.h"
#include "src/pots/console_state_pots.h"
#include "src/scenes/gamble_lamps.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/register.h"
#include "src/scenes/start_scene.h"

namespace bv::app {

namespace {

config::Validator exact_length(std::size_t n) {
  return [n](const nlohmann::json& v) -> std::string {
    const auto& text = v.get_ref<const std::string&>();
    return text.size() == n ? "" : "exactly " + std::to_string(n) + " characters";
  };
}

}  // namespace

std::vector<config::Spec> game_setting_specs() {
  return {
      config::string_key("store_secret", std::string(persist::kDefaultStoreSecret),
                         "the secret the saved game's key is derived from")
          .masked()
          .check(exact_length(persist::kDefaultStoreSecret.size())),
      config::string_key("store_suffix", std::string(persist::kDefaultStoreSuffix),
                         "the fixed suffix of the saved game's key derivation")
          .masked()
          .check(exact_length(persist::kDefaultStoreSuffix.size())),
      config::string_key("server_url", "",
                         "the game server for pots and scores (make play starts a local one)"),
      config::string_key("pot_secret", game::GameSettings::kDefaultPotSecret,
                         "the secret shared with the game server's pot script")
          .masked(),
      config::string_key("hmac_secret", "",
                         "the game server's signed-protocol secret; empty signs the pot posts "
                         "with the original digests")
          .masked(),
      config::string_key("server_ca_file", "",
                         "PEM certificates trusted for an https server_url instead of the "
                         "system's (make play's local server has its own)"),
      config::bool_key("frig", false, "enable the test placement of the reels (console: frig)"),
  };
}

void register_scenes(const config::Settings& settings) {
  auto& platform = Platform::get();
  persist::SecuredPlayerPrefs::Configure(platform.private_dir(), platform.device_id(),
                                         settings.get_string("store_suffix"));
  game::GameSettings::store_secret = settings.get_string("store_secret");
  game::GameSceneSettings::InFrig = settings.get_bool("frig");
  game::GameSettings::server_url = settings.get_string("server_url");
  game::GameSettings::pot_secret = settings.get_string("pot_secret");
  game::GameSettings::hmac_secret = settings.get_string("hmac_secret");
  if (auto ca_file = settings.get_string("server_ca_file"); !ca_file.empty()) {
    HttpClient::get().set_ca_file(ca_file);
  }
  // Replies to form posts complete when the client is polled, once per frame.
  World::add_frame_end_hook([] { HttpClient::get().poll(); });
  game::register_game_scenes();
  World::load_scene(game::kStartSceneName);
}

void add_console_commands(Console& console) {
  game::register_game_console(console);
  game::register_cabinet_console(console);
  game::register_glass_console(console);
  game::register_extras_console(console);
  game::register_alert_console(console);
  game::register_pots_console(console);
  game::register_top_game_console(console);
}

// The panel's keys (listed on the keys panel, src/scenes/keys_help.h, and in the README).
// While the gamble waits for a pick its keys come first; A and B mean something else then.
void bind_keys(KeyBindings& keys) {
  const auto in_gamble = [] { return game::gamble_lamps_on(); };
  for (auto [key, button] : {std::pair{"R", "GamRed"},
                             {"B", "GamBlack"},
                             {"J", "GamJQKA"},
                             {"K", "GamKA"},
                             {"A", "GamA"},
                             {"C", "GamCollect"}})
    keys.bind(key, std::string("Button_") + button, in_gamble);
  for (auto [key, button] : {std::pair{"Space", "Button_Start"},
                             {"Return", "Button_Start"},
                             {"Keypad Enter", "Button_Start"},
                             {"A", "Button_AutoStart"},
                             {"B", "Button_Bet"},
                             {"L", "Button_Line"},
                             {"P", "Button_Payout"},
                             {"S", "Button_Spin"},
                             {"H", "Button_Help"},
                             {"Up", "OnGoTopButton"},
                             {"Down", "OnGoBotButton"}})
    keys.bind(key, button);
  for (int reel = 1; reel <= 5; ++reel)
    keys.bind(std::to_string(reel), "Button_Hold" + std::to_string(reel));
}

}  // namespace bv::app
