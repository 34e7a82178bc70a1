/*
 * Walks argv once, sorting words into config path, overrides, leftovers and errors. A bad argument
 * is recorded and the walk goes on, so one run can report several mistakes.
 */
#include "engine/config/command_line.h"

#include <string_view>

namespace bv::config {

CommandLine parse_args(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg != "--config" && arg != "--set") {
      line.rest.emplace_back(arg);
      continue;
    }
    if (i + 1 >= argc) {
      line.errors.push_back(std::string(arg) + " needs a value");
      continue;
    }
    std::string value = argv[++i];
    if (arg == "--config") {
      line.config_file = value;
      continue;
    }
    // Splits at the first '=': "a=b=c" gives key "a" and value "b=c", and "a=" gives an empty
    // value.
    auto equals = value.find('=');
    if (equals == std::string::npos || equals == 0) {
      line.errors.push_back("--set " + value + ": expected key=value");
      continue;
    }
    line.overrides.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  }
  return line;
}

}  // namespace bv::config
