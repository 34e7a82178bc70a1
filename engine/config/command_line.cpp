/*
 * parse_args() sends the arguments through expanded_args() first, so its loop sees each option and
 * its value as separate words. Mistakes are collected in errors and parsing goes on.
 */
#include "engine/config/command_line.h"

#include <string_view>

namespace bv::config {

std::vector<std::string> expanded_args(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto equals = arg.find('=');
    // Splits at the first "=" only: "--set=port=80" becomes "--set" and "port=80". A bare "--=x"
    // stays whole.
    if (arg.starts_with("--") && equals != std::string_view::npos && equals > 2) {
      args.emplace_back(arg.substr(0, equals));
      args.emplace_back(arg.substr(equals + 1));
    } else {
      args.emplace_back(arg);
    }
  }
  return args;
}

CommandLine parse_args(int argc, const char* const* argv) {
  CommandLine line;
  const std::vector<std::string> args = expanded_args(argc, argv);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--config" && arg != "--set") {
      line.rest.push_back(arg);
      continue;
    }
    if (i + 1 >= args.size()) {
      line.errors.push_back(arg + " needs a value");
      continue;
    }
    // The next word is taken as the value even if it starts with "--".
    std::string value = args[++i];
    if (arg == "--config") {
      // A repeated --config replaces the earlier one.
      line.config_file = value;
      continue;
    }
    auto equals = value.find('=');
    // The key must not be empty, but the value may be: "name=" sets an empty text.
    if (equals == std::string::npos || equals == 0) {
      line.errors.push_back("--set " + value + ": expected key=value");
      continue;
    }
    line.overrides.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  }
  return line;
}

}  // namespace bv::config
