#include "app/launch/launch.h"

#include <iostream>
#include <string_view>
#include <vector>

#include "app/launch/app_settings.h"
#include "app/launch/front_ends.h"
#include "app/launch/local_server.h"
#include "app/launch/options.h"
#include "engine/core/world.h"
#include "src/par/par_main.h"
#include "src/sim/sim.h"

namespace bv::app {
namespace {

// The game's tools (the fast auto-play simulator "sim", the exact report "par") go here.
const std::vector<ToolEntry>& tools() {
  static const std::vector<ToolEntry> list = {{"sim", &game::run_sim}, {"par", &game::run_par}};
  return list;
}

// The world is emptied before the process ends, so objects and routines end through their own
// destruction rather than being dropped with the static state.
int ended(int status) {
  World::reset();
  stop_local_server();
  return status;
}

int play(int argc, const char* const* argv) {
  const Options options = parse_options(argc, argv);
  config::Settings settings(setting_specs());
  std::vector<std::string> errors = settings.load(options.config, default_settings_file());
  errors.insert(errors.end(), options.errors.begin(), options.errors.end());
  if (!errors.empty() && options.mode != Options::Mode::Help) {
    for (const auto& e : errors) std::cerr << "brightvault: " << e << '\n';
    return 2;
  }
  switch (options.mode) {
    case Options::Mode::Help:
      std::cout << usage() << settings.help();
      return 0;
    case Options::Mode::PrintConfig:
      std::cout << settings.print() << '\n';
      return 0;
    case Options::Mode::Headless:
      return ended(run_headless(options, settings));
    case Options::Mode::Window:
      return ended(run_window(options, settings));
  }
  return 2;
}

}  // namespace

int launch(int argc, const char* const* argv) {
  if (argc > 1) {
    const std::string_view first = argv[1];
    for (const auto& tool : tools()) {
      if (first == tool.name) return tool.run(argc - 1, argv + 1);
    }
  }
  return play(argc, argv);
}

}  // namespace bv::app
