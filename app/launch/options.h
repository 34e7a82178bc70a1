#pragma once
// The command line of `brightvault`: what to run, and the configuration sources. The
// shorthands --data-dir, --seed and --frig become "--set data_dir=...", "--set seed=..." and
// "--set frig=true", so every setting has one way in.
#include <string>
#include <vector>

#include "engine/config/command_line.h"
#include "engine/config/program_help.h"

namespace bv::app {

struct Options {
  enum class Mode { Window, Headless, Help, Version, PrintConfig };
  Mode mode = Mode::Window;
  bool demo = false;       // the engine demo scene instead of the game
  std::string script;      // the console script (headless: empty reads standard input)
  std::string screenshot;  // window: save frame `frames` as this PNG and end
  int frames = 30;
  config::CommandLine config;  // --config, --set and the shorthands, in order
  std::vector<std::string> errors;
};

Options parse_options(int argc, const char* const* argv);
// The synopsis, description and options, for --help and the manual page.
const config::ProgramHelp& program_help();
// The usage text for --help (the configuration keys follow it).
std::string usage();

}  // namespace bv::app
