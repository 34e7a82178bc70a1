#pragma once
// The settings of the executables (window, headless console) and how they reach the engine.
#include <vector>

#include "engine/config/settings.h"

namespace bv::app {

// The engine's and the front ends' keys, then the game's (game_entry.h).
std::vector<config::Spec> setting_specs();
// The per-user settings file read when no --config is given:
// $XDG_CONFIG_HOME/brightvault.json, else ~/.config/brightvault.json.
std::filesystem::path default_settings_file();
// Hands the settings every front end shares to the engine: the data folder and device id to
// the Platform (call after the front end has installed its Platform), the seed to Random.
void apply_engine_settings(const config::Settings& settings);

}  // namespace bv::app
