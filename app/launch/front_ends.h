#pragma once
// The two ways to run the game, each after the options and settings have been read.
#include "app/launch/options.h"
#include "engine/config/settings.h"

namespace bv::app {

// The window (or a screenshot of it). Returns the exit code: 2 when the window cannot open
// (no display) or another game holds the data folder.
int run_window(const Options& options, const config::Settings& settings);
// The headless console on the script file or standard input. Returns 0 when every line ran,
// 1 when a line failed, 2 when the script cannot be read or another game holds the data folder.
int run_headless(const Options& options, const config::Settings& settings);

}  // namespace bv::app
