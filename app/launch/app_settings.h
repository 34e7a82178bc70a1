#pragma once
// The settings of the executables (window, headless console) and how they reach the engine.
#include <optional>
#include <string>
#include <vector>

#include "engine/config/settings.h"
#include "engine/platform/folder_lock.h"

namespace bv::app {

// The engine's and the front ends' keys, then the game's (game_entry.h).
std::vector<config::Spec> setting_specs();
// The per-user settings file read when no --config is given:
// $XDG_CONFIG_HOME/brightvault/brightvault.json (else under ~/.config). The file's old place,
// $XDG_CONFIG_HOME/brightvault.json, is read while the new one does not exist, with a warning.
std::filesystem::path default_settings_file();
// Hands the settings every front end shares to the engine: the data folder and device id to
// the Platform (call after the front end has installed its Platform), the seed to Random.
void apply_engine_settings(const config::Settings& settings);
// The game's hold on its data folder (after apply_engine_settings): one game per save. Empty,
// with the message for the player, when another game has it.
struct DataFolderHold {
  std::optional<FolderLock> lock;
  std::string message;
};
DataFolderHold hold_data_folder();

}  // namespace bv::app
