/*
 * Declares the configuration keys the front ends accept, picks the per-user settings file, and
 * hands the values read to the engine. play() in launch.cpp builds its Settings from
 * setting_specs() and passes default_settings_file() to the load. run_headless() then calls
 * apply_engine_settings() and, for the game, hold_data_folder(). That order matters: the lock is
 * taken on whatever folder the Platform names at that moment, and the data_dir setting may just
 * have changed it.
 */
#include "app/launch/app_settings.h"

#include <limits>

#include "app/launch/game_entry.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/system_info.h"
#include "engine/random/random.h"
#include "engine/widgets/screen.h"

namespace bv::app {

std::vector<config::Spec> setting_specs() {
  using namespace config;
  std::vector<Spec> specs = {
      string_key("data_dir", "",
                 "the data folder; empty for $XDG_DATA_HOME/brightvault or "
                 "~/.local/share/brightvault"),
      string_key("device_id", "", "the device identifier; empty derives it from the machine id")
          .masked(),  // part of the saved game's key derivation
      int_key("window_width", 1024, "the window's width in pixels (and the headless screen's)")
          .check(int_range(64, 16384)),
      int_key("window_height", 768, "the window's height in pixels (and the headless screen's)")
          .check(int_range(64, 16384)),
      bool_key("fullscreen", false, "start the window full screen (F11 toggles)"),
      string_key("screen_fit", "keep_aspect",
                 "how the 1024 x 768 layout fits the screen: keep_aspect (scaled to fit, the rest "
                 "filled with the cabinet's backdrop) or stretch (fills it, stretched off 4:3)")
          .check(one_of({"keep_aspect", "stretch"})),
      int_key("seed", -1, "the random generator's seed; -1 seeds it afresh every run")
          .check(int_range(-1, std::numeric_limits<int64_t>::max())),
      string_key("font", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                 "the TrueType font the window draws text with"),
      bool_key("audio", true, "play sound in the window"),
      bool_key("verbose", false, "log the developers' notes too"),
  };
  for (auto& spec : game_setting_specs()) specs.push_back(std::move(spec));
  return specs;
}

std::filesystem::path default_settings_file() {
  const std::filesystem::path home = system_info::user_config_home();
  const std::filesystem::path file = home / "brightvault" / "brightvault.json";
  const std::filesystem::path old = home / "brightvault.json";
  std::error_code error;
  // The error_code overload keeps exists() from throwing, and a path that cannot be examined
  // counts as missing. With neither file there the new path comes back, so the warning appears
  // only when the old file is the one to be read.
  if (std::filesystem::exists(file, error) || !std::filesystem::exists(old, error)) return file;
  Log::warn("reading the settings from their old place " + old.string() + ": move the file to " +
            file.string());
  return old;
}

void apply_engine_settings(const config::Settings& settings) {
  if (settings.get_bool("verbose")) Log::set_min_level(LogLevel::Debug);
  Platform& platform = Platform::get();
  // An empty data_dir or device_id leaves the Platform's own value in place.
  if (const auto dir = settings.get_string("data_dir"); !dir.empty()) platform.set_data_dir(dir);
  if (const auto id = settings.get_string("device_id"); !id.empty()) platform.set_device_id(id);
  Screen::set_fit(settings.get_string("screen_fit") == "stretch" ? ScreenFit::Stretch
                                                                 : ScreenFit::KeepAspect);
  // Zero is a real seed; only -1, the lowest value the range check lets through, leaves the
  // generator alone.
  if (const auto seed = settings.get_int("seed"); seed >= 0) {
    Random::seed(static_cast<uint64_t>(seed));
  }
}

DataFolderHold hold_data_folder() {
  const std::filesystem::path& folder = Platform::get().data_dir();
  FolderTake taken = FolderLock::take(folder, "brightvault.lock");
  // Success moves the lock to the caller with an empty message. Both failures below leave the lock
  // empty, which is what run_headless() tests before it logs the message.
  if (taken.lock) return {std::move(taken.lock), {}};
  if (taken.busy)
    return {std::nullopt, "Brightvault is already running on the data folder " + folder.string() +
                              ": one game at a time can use a save"};
  return {std::nullopt, "cannot hold the data folder " + folder.string() + ": " + taken.error};
}

}  // namespace bv::app
