#include "app/launch/launch.h"

#include <iostream>
#include <string_view>
#include <vector>

#include "app/launch/app_settings.h"
#include "app/launch/front_ends.h"
#include "app/launch/local_server.h"
#include "app/launch/options.h"
#include "app/launch/tool_help.h"
#include "engine/core/world.h"
#include "src/par/par_main.h"
#include "src/sim/sim.h"

namespace bv::app {
namespace {

// The tool's own help for --help; else the tool on its arguments, "--key=value" split.
int run_tool(const ToolEntry& tool, int argc, const char* const* argv) {
  const config::ProgramHelp& help = tool.help();
  std::vector<std::string> args = config::expanded_args(argc, argv);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << config::usage_text(config::command_help(program_help(), help.name));
      return 0;
    }
  }
  std::vector<const char*> pointers{argv[0]};
  for (const std::string& arg : args) pointers.push_back(arg.c_str());
  return tool.run(static_cast<int>(pointers.size()), pointers.data());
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
    case Options::Mode::Version:
      std::cout << config::version_text(program_help());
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

// The game's tools: the fast auto-play simulator "sim" and the exact report "par".
const std::vector<ToolEntry>& tools() {
  static const std::vector<ToolEntry> list = {{&par_help, &game::run_par},
                                              {&sim_help, &game::run_sim}};
  return list;
}

int launch(int argc, const char* const* argv) {
  if (argc > 1) {
    const std::string_view first = argv[1];
    for (const auto& tool : tools()) {
      if (first == tool.help().name) return run_tool(tool, argc - 1, argv + 1);
    }
  }
  return play(argc, argv);
}

}  // namespace bv::app
