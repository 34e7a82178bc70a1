/*
 * Turns the command line into an Options value and builds the main help. parse_options lets
 * config::parse_args go first, reads what it leaves in rest, then checks for flags that clash.
 * Mistakes are gathered in errors instead of ending the parse, so one run can report several.
 */
#include "app/launch/options.h"

#include "app/launch/launch.h"
#include "engine/console/command_text.h"

namespace bv::app {
namespace {
constexpr int64_t kMaxScreenshotFrames = 100'000;
}  // namespace

// The mode flags share one field, so the last one given wins: --help --version ends as Version.
Options parse_options(int argc, const char* const* argv) {
  Options o;
  o.config = config::parse_args(argc, argv);
  const auto& rest = o.config.rest;
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& arg = rest[i];
    // The value after a flag that takes one; an error when it is missing.
    auto value = [&](std::string& into) {
      // Stepping i makes the loop pass over the value, which would otherwise be read as an
      // argument of its own.
      if (i + 1 < rest.size()) return into = rest[++i], true;
      o.errors.push_back(arg + " needs a value");
      return false;
    };
    std::string text;
    if (arg == "--headless") {
      o.mode = Options::Mode::Headless;
    } else if (arg == "--help" || arg == "-h") {
      o.mode = Options::Mode::Help;
    } else if (arg == "--version") {
      o.mode = Options::Mode::Version;
    } else if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--print-config") {
      o.mode = Options::Mode::PrintConfig;
    } else if (arg == "--script") {
      value(o.script);
    } else if (arg == "--screenshot") {
      value(o.screenshot);
    } else if (arg == "--frames") {
      // The missing value is already recorded, so going on avoids a second error about an empty
      // number.
      if (!value(text)) continue;
      const auto n = parse_count(text, kMaxScreenshotFrames);
      // Zero is turned away here: --frames 0 gives the error, --frames 1 is taken.
      if (n && *n > 0) {
        o.frames = static_cast<int>(*n);
      } else {
        o.errors.push_back("--frames needs a whole number from 1 to " +
                           std::to_string(kMaxScreenshotFrames) + ", not \"" + text + "\"");
      }
    } else if (arg == "--data-dir") {
      // Goes after whatever parse_args has put into overrides, wherever the flag stood on the
      // command line.
      if (value(text)) o.config.overrides.emplace_back("data_dir", text);
    } else if (arg == "--seed") {
      if (value(text)) o.config.overrides.emplace_back("seed", text);
    } else if (arg == "--frig") {
      o.config.overrides.emplace_back("frig", "true");
    } else {
      o.errors.push_back("unknown argument \"" + arg + "\" (try --help)");
    }
  }
  // Checked after the loop so that the order of the flags does not matter: --script F --headless
  // passes just as --headless --script F does.
  if (!o.script.empty() && o.mode == Options::Mode::Window && o.screenshot.empty()) {
    o.errors.push_back("--script needs --headless or --screenshot");
  }
  if (!o.screenshot.empty() && o.mode == Options::Mode::Headless) {
    o.errors.push_back("--screenshot needs the window (drop --headless)");
  }
  return o;
}

namespace {

// Follows the order of tools(), so a tool added there joins the main help with no change here.
std::vector<config::ProgramHelp> tool_help() {
  std::vector<config::ProgramHelp> commands;
  for (const ToolEntry& tool : tools()) commands.push_back(tool.help());
  return commands;
}

}  // namespace

const config::ProgramHelp& program_help() {
  // Built on the first call and kept, so the reference stays good. The text repeats facts held
  // elsewhere, to be changed together: the default 30 is the initial value of Options::frames, and
  // par|sim names tools.
  static const config::ProgramHelp help = {
      "brightvault",
      "a fruit machine game",
      {"[options]", "--headless [--script FILE] [options]", "par|sim [options]"},
      {"Plays Brightvault in a window, or without one driven by a console script (standard "
       "input when no --script is given; see README.md for the commands).",
       "Settings come from their defaults, then a JSON file (--config FILE, or else "
       "brightvault/brightvault.json in $XDG_CONFIG_HOME or ~/.config when it exists), then each "
       "--set in order; every option taking a value takes it as --option VALUE or "
       "--option=VALUE. A wrong key, type or value stops the program with a message naming it."},
      config::with_settings_options({
          {"--headless", "", "run without a window, reading console commands"},
          {"--script", "FILE",
           "the console script to run (with --headless, or with --screenshot to bring the "
           "window to a state before the picture)"},
          {"--screenshot", "FILE",
           "render --frames frames (after the script, if any), save the window as a PNG and "
           "exit"},
          {"--frames", "N", "frames before the screenshot (default 30)"},
          {"--demo", "", "run the engine demo scene instead of the game"},
          {"--data-dir", "DIR", "the data folder (same as --set data_dir=DIR)"},
          {"--seed", "S", "seed the random generator (same as --set seed=S)"},
          {"--frig", "", "enable the reels' test placement (same as --set frig=true)"},
      }),
      tool_help()};
  return help;
}

std::string usage() {
  return config::usage_text(program_help());
}

}  // namespace bv::app
