/*
 * Connects the game to the launcher: it declares the game's settings, copies their values into the
 * game's static state, registers scenes and console commands, and defines the keyboard.
 * register_scenes() copies the server settings before it starts the local server, which may
 * replace some of them, and asks for the start scene last. key_rows() is the one table behind both
 * bind_keys() and key_help(), so a row added there is both bound and listed in the help. Row order
 * matters, since KeyBindings tries bindings in the order they were made.
 */
#include "app/launch/game_entry.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/launch/advert_entry.h"
#include "app/launch/local_server.h"
#include "app/launch/secret_file.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/http/http_client.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "src/adverts/console_state_adverts.h"
#include "src/basegame/console_state.h"
#include "src/cabinet/console_state_alert.h"
#include "src/cabinet/console_state_cabinet.h"
#include "src/cabinet/console_state_glass.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/quit_question.h"
#include "src/core/game_settings.h"
#include "src/core/scene_names.h"
#include "src/extras/console_state_extras.h"
#include "src/features/console_state_features.h"
#include "src/features/console_state_top_game.h"
#include "src/highscores/console_state_highscores.h"
#include "src/highscores/high_scores.h"
#include "src/persist/secured_player_prefs.h"
#include "src/pots/console_state_pots.h"
#include "src/record/play_limits.h"
#include "src/rules/math_variant.h"
#include "src/scenes/console_state_map.h"
#include "src/scenes/console_state_recall.h"
#include "src/scenes/gamble_lamps.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/recall_view.h"
#include "src/scenes/register.h"
#include "src/scenes/start_scene.h"

namespace bv::app {

namespace {

// A validator answers with an empty string for a good value, else with a phrase naming what is
// expected. The length is counted in bytes, so a character outside ASCII counts as more than one.
config::Validator exact_length(std::size_t n) {
  return [n](const nlohmann::json& v) -> std::string {
    const auto& text = v.get_ref<const std::string&>();
    return text.size() == n ? "" : "exactly " + std::to_string(n) + " characters";
  };
}

// An http:// or https:// address, or none.
std::string web_address(const nlohmann::json& value) {
  const auto url = value.get<std::string>();
  const bool web = url.empty() || url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  return web ? "" : "an http:// or https:// address, or empty";
}

// The window's keys: each row binds its keys to one button, when its condition holds, and is
// one line of the help scene's keys page. While the game scene shows, each key has one meaning
// (the gamble's picks and the knockouts' choice have letters of their own); only the recall
// view, drawn over the game or the help, and the help scene take their keys first. F11 (full
// screen) is the window's own. Escape quits (asking first while a game is under way) once
// neither the recall nor the help takes it.
struct KeyRow {
  std::vector<std::string> keys;
  std::string button;
  std::string action;
  // Left empty, key_rows() fills in "while the recall view is not showing" before it returns the
  // rows.
  KeyBindings::Condition when = {};
  // When set, bind_keys() binds this and ignores the button name.
  KeyBindings::Action run = {};  // instead of a button
};

// The name the choice is stored under. switch_sound() writes it and register_scenes() reads it at
// the next start, so a new name would lose the player's saved choice.
constexpr const char* kSoundOff = "SoundOff";
// One text for both T rows: key_help() folds neighbouring lines only when their keys and their
// action are equal.
constexpr const char* kTakeIt = "Feature: take it";

void switch_sound() {
  // The new state is the opposite of the present one: sound playing now gives off = true, which
  // mutes the listener and stores 1.
  const bool off = !AudioListener::muted();
  AudioListener::set_muted(off);
  SettingsStore::get().set_int(kSoundOff, off ? 1 : 0);
}

std::vector<KeyRow> key_rows() {
  const auto in_gamble = [] { return game::gamble_lamps_on(); };
  // Makes a condition that looks the dashboard up by name at each key press, so it is simply false
  // in a scene without that object. The lambda keeps only the pointer, so the name must outlive
  // the bindings, as a string literal does.
  const auto dash_up = [](const char* dash) {
    return [dash] {
      const GameObject* d = World::find(dash);
      return d && d->active_in_hierarchy();
    };
  };
  const auto in_recall = [] { return game::RecallView::Showing(); };
  // For a key with several rows the first usable one wins. Escape goes to RecallBack while the
  // recall shows, then to HelpBack if that button exists, and only then to the quit question.
  std::vector<KeyRow> rows{
      {{"Left"}, "RecallPrevious", "Recall: the game before", in_recall},
      {{"Right", "N"}, "RecallNext", "Recall: the game after", in_recall},
      {{"Escape", "Backspace"}, "RecallBack", "Recall: back", in_recall},
      {{"Z"}, "Button_GamRed", "Gamble: red", in_gamble},
      {{"X"}, "Button_GamBlack", "Gamble: black", in_gamble},
      {{"J"}, "Button_GamJQKA", "Gamble: J or better", in_gamble},
      {{"K"}, "Button_GamKA", "Gamble: K or better", in_gamble},
      {{"E"}, "Button_GamA", "Gamble: ace", in_gamble},
      {{"C"}, "Button_GamCollect", "Gamble: collect", in_gamble},
      // One meaning on two dashboards: the feature's take-it.
      {{"T"}, "Button_TakeIt", kTakeIt, dash_up("Dash_GemTakeIt")},
      {{"T"}, "Button_KOTakeIt", kTakeIt, dash_up("Dash_Knockouts")},
      {{"D"}, "Button_LeaveIt", "Knockouts: knock out", dash_up("Dash_Knockouts")},
      {{"Space", "Return", "Keypad Enter"},
       "Button_Start",
       "Start; stop the reels; collect the win"},
      {{"A"}, "Button_AutoStart", "Auto start, or gamble the win"},
      {{"B"}, "Button_Bet", "Bet"},
      {{"L"}, "Button_Line", "Lines"},
      {{"P"}, "Button_Payout", "Payout"},
      {{"S"}, "Button_Spin", "Spin the top-game wheel"},
      {{"H"}, "Button_Help", "Help"},
      {{"M"}, "Button_Map", "Level map: unroll, roll up"},
      {{"R"}, "RecallOpen", "Recall the last ten games"},
      {{"Up"}, "OnGoTopButton", "Top glass"},
      {{"Down"}, "OnGoBotButton", "Lower glass"},
  };
  // Reel numbers start at 1 in both the key and the button name: key "3" holds through
  // "Button_Hold3".
  for (int reel = 1; reel <= 5; ++reel)
    rows.push_back({{std::to_string(reel)},
                    "Button_Hold" + std::to_string(reel),
                    "Hold reel " + std::to_string(reel)});
  // These two rows need no help-scene condition: where the world has no HelpNext or HelpBack
  // button, KeyBindings::handle() passes on to the next binding of the key.
  rows.push_back({{"Right", "N"}, "HelpNext", "Help: next page"});
  rows.push_back({{"Escape", "Backspace"}, "HelpBack", "Help: back to the game"});
  rows.push_back({{"O"}, "Button_Options", "Options: volumes, quick play, play limits"});
  rows.push_back({{"V"}, "", "Sound off / on", {}, &switch_sound});
  // Must stay after the other Escape rows. An action has no button that could be missing, so once
  // its condition holds it takes the key, and a later Escape row would not be reached.
  rows.push_back({{"Escape", "Q"},
                  "",
                  "Quit (asks first while a game is under way)",
                  {},
                  &game::QuitQuestion::Ask});
  // Under the recall view only its keys work: a panel press would wait for the view to close
  // and then act.
  for (KeyRow& row : rows)
    if (!row.when) row.when = [in_recall] { return !in_recall(); };
  return rows;
}

// Letters, digits, space, Backspace and Enter type on the high-score keyboard while it is up.
void bind_name_entry(KeyBindings& keys) {
  // Asked again at each key press, so the same bindings serve before, during and after name entry.
  // With no HighScores instance it is false and the keys keep their usual meaning.
  const auto typing = [] {
    const auto* scores = game::HighScores::Instance();
    return scores && scores->state == game::HighScores::State::SHOWINGKEYBOARD;
  };
  // The window names letter keys in capitals while the on-screen buttons use small letters. For
  // 'C', 'C' - 'A' + 'a' is 'c', so the key presses "Key c".
  for (char c = 'A'; c <= 'Z'; ++c)
    keys.bind(std::string(1, c), std::string("Key ") + char(c - 'A' + 'a'), typing);
  for (char c = '0'; c <= '9'; ++c) {
    // The main row and the keypad send different key names, so each digit is bound twice to one
    // button: "7" and "Keypad 7" both press "Key 7".
    keys.bind(std::string(1, c), std::string("Key ") + c, typing);
    keys.bind(std::string("Keypad ") + c, std::string("Key ") + c, typing);
  }
  for (auto [key, button] : {std::pair{"Space", "Key space"},
                             {"Backspace", "Key del"},
                             {"Return", "Key done"},
                             {"Keypad Enter", "Key done"}})
    keys.bind(key, button, typing);
}

}  // namespace

std::vector<config::Spec> game_setting_specs() {
  // The two store values must have exactly the length of their built-in defaults, so a default of
  // another length also changes which configured values are accepted.
  std::vector<config::Spec> specs = {
      config::string_key("store_secret", std::string(persist::kDefaultStoreSecret),
                         "the secret the saved game's key is derived from")
          .masked()
          .check(exact_length(persist::kDefaultStoreSecret.size())),
      config::string_key("store_suffix", std::string(persist::kDefaultStoreSuffix),
                         "the fixed suffix of the saved game's key derivation")
          .masked()
          .check(exact_length(persist::kDefaultStoreSuffix.size())),
      config::string_key("server_url", "",
                         "the shared game server for pots and scores (https://host:port); empty "
                         "for the machine's own, kept in the data folder"),
      config::string_key("pot_secret", game::GameSettings::kDefaultPotSecret,
                         "the secret shared with the game server's pot script")
          .masked(),
      config::string_key("score_secret", game::GameSettings::kDefaultScoreSecret,
                         "the secret shared with the game server's score script (md5)")
          .masked(),
      config::string_key(
          "server_protocol", game::GameSettings::kDefaultServerProtocol,
          "how the pot and score posts are signed: md5 (the original scripts' digests) or hmac")
          .check(config::one_of({"hmac", "md5"})),
      config::string_key("hmac_secret", "",
                         "the game server's hmac_secret, for server_protocol hmac")
          .masked(),
      config::string_key("hmac_secret_file", "",
                         "a file whose first line is the game server's hmac_secret, read when "
                         "hmac_secret is empty (scripts/play gives its local server's)")
          .check(secret_file()),
      config::string_key("server_ca_file", "",
                         "PEM certificates trusted for an https server_url instead of the "
                         "system's (scripts/play's local server has its own)"),
      config::string_key(
          "math_variant", std::string(game::MathVariants::kDefault),
          "the return variant new games are played with: " + game::MathVariants::Names() +
              " (their exact sheets: brightvault par --sheet DIR)")
          .check([](const nlohmann::json& v) -> std::string {
            // Names() also builds the help text above, so the help and the refusal list the same
            // variants.
            return game::MathVariants::Find(v.get_ref<const std::string&>())
                       ? ""
                       : "one of " + game::MathVariants::Names();
          }),
      config::bool_key("frig", false, "enable the test placement of the reels (console: frig)"),
  };
  // The game talks to its server over HTTP(S) only.
  for (auto& spec : specs) {
    // Added here because the list above gives server_url no check of its own. An empty address has
    // to pass, as it selects the machine's own server.
    if (spec.key == "server_url") spec.check(web_address);
  }
  // The player's limits, 0 for off; a choice made in the options panel replaces them.
  const std::array<std::pair<game::Limit, const char*>, game::PlayLimits::kCount> limits{{
      {game::Limit::RealityCheckMinutes,
       "minutes between reality checks (the session's time and net position, go on or stop)"},
      {game::Limit::AutoGames, "auto-play stops after this many games"},
      {game::Limit::AutoLossLimit,
       "auto-play stops before a game whose stake would take the session's loss past this"},
      {game::Limit::AutoWinAbove, "auto-play stops after a single win above this"},
  }};
  // The array has kCount places, so a limit added to the enum without a row above would leave a
  // null help text here. The setting's key is PlayLimits::Name(), the same name register_scenes()
  // reads it back by.
  for (const auto& [limit, help] : limits) {
    specs.push_back(config::int_key(game::PlayLimits::Name(limit), 0, help)
                        .check(config::int_range(0, game::GameMeters::kMoneyLimit)));
  }
  for (auto& spec : local_server_specs()) specs.push_back(std::move(spec));
  for (auto& spec : advert_setting_specs()) specs.push_back(std::move(spec));
  return specs;
}

void register_scenes(const config::Settings& settings) {
  auto& platform = Platform::get();
  // Reads the Platform's device id, so a configured device_id must already have been applied by
  // apply_engine_settings().
  persist::SecuredPlayerPrefs::Configure(platform.private_dir(), platform.device_id(),
                                         settings.get_string("store_suffix"));
  game::GameSettings::store_secret = settings.get_string("store_secret");
  game::GameSceneSettings::InFrig = settings.get_bool("frig");
  game::GameSettings::server_url = settings.get_string("server_url");
  game::GameSettings::pot_secret = settings.get_string("pot_secret");
  game::GameSettings::score_secret = settings.get_string("score_secret");
  game::GameSettings::server_protocol = settings.get_string("server_protocol");
  game::GameSettings::hmac_secret = settings.get_string("hmac_secret");
  // Has to be set before SetInForce() below, which looks the variant up from this field.
  game::GameSettings::math_variant = settings.get_string("math_variant");
  // Until the game scene reads the record (a resumed game keeps its own), the setting's.
  game::MathVariants::SetInForce(game::MathVariants::Named(game::GameSettings::math_variant));
  // A secret given directly wins; the file is read only when there is none.
  if (game::GameSettings::hmac_secret.empty())
    game::GameSettings::hmac_secret =
        read_secret_file(settings.get_string("hmac_secret_file")).secret;
  // The index doubles as the Limit value, so configured[i] belongs to the limit numbered i. This
  // needs the enum to run from 0 to kCount - 1 without gaps.
  for (size_t i = 0; i < game::PlayLimits::kCount; ++i) {
    const char* name = game::PlayLimits::Name(static_cast<game::Limit>(i));
    game::PlayLimits::configured[i] = static_cast<int32_t>(settings.get_int(name));
  }
  // Comes after the assignments above: with no server_url it puts its own address and hmac_secret
  // in their place, and assigning them later would undo that.
  start_local_server(settings);
  if (auto ca_file = settings.get_string("server_ca_file"); !ca_file.empty()) {
    HttpClient::get().set_ca_file(ca_file);
  }
  apply_advert_settings(settings);
  // With nothing stored the default 0 leaves the sound on.
  AudioListener::set_muted(SettingsStore::get().get_int(kSoundOff, 0) == 1);
  // Replies to form posts complete when the client is polled, once per frame.
  World::add_frame_end_hook([] { HttpClient::get().poll(); });
  // The help scene's lines are built here, once, from the same rows that bind_keys() uses.
  game::register_game_scenes(key_help());
  game::change_scene(game::kStartSceneName, game::SceneLoad::at_once);
}

void add_console_commands(Console& console) {
  game::register_game_console(console);
  game::register_cabinet_console(console);
  game::register_glass_console(console);
  game::register_extras_console(console);
  game::register_features_console(console);
  game::register_alert_console(console);
  game::register_pots_console(console);
  game::register_top_game_console(console);
  game::register_highscores_console(console);
  game::register_adverts_console(console);
  game::register_map_console(console);
  game::register_recall_console(console);
}

void bind_keys(KeyBindings& keys) {
  // Bound first so that typing beats the game's own keys: while the high-score keyboard is up, S
  // types "s" instead of pressing Button_Spin.
  bind_name_entry(keys);
  // The rows are a temporary that ends with this loop; bind() and bind_action() take their
  // arguments by value, so the bindings keep copies of their own.
  for (const KeyRow& row : key_rows()) {
    for (const std::string& key : row.keys) {
      if (row.run) {
        keys.bind_action(key, row.run, row.when);
      } else {
        keys.bind(key, row.button, row.when);
      }
    }
  }
}

game::KeyHelp key_help() {
  game::KeyHelp lines;
  for (const KeyRow& row : key_rows()) {
    std::string keys;
    // Joins a row's keys with a separator before each but the first: the start row becomes "Space
    // / Return / Keypad Enter".
    for (const std::string& key : row.keys) keys += (keys.empty() ? "" : " / ") + key;
    // Only the line just before is compared, so rows meant to share a line must stand next to each
    // other, as the two T rows do.
    if (!lines.empty() && lines.back().keys == keys && lines.back().action == row.action)
      continue;  // the same key and meaning on another dashboard
    lines.push_back({keys, row.action});
  }
  // Added by hand because F11 has no row in key_rows().
  lines.push_back({"F11", "Full screen"});
  return lines;
}

}  // namespace bv::app
