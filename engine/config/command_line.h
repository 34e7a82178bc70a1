#pragma once
// The configuration arguments every program shares: "--config FILE" and repeatable
// "--set key=value". Everything else is left, in order, for the program itself.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bv::config {

struct CommandLine {
  std::optional<std::string> config_file;
  std::vector<std::pair<std::string, std::string>> overrides;  // key, value text, in order
  std::vector<std::string> rest;                               // arguments not taken
  std::vector<std::string> errors;                             // "--set" without "=", ...
};

// argv[0] is skipped.
CommandLine parse_args(int argc, const char* const* argv);

}  // namespace bv::config
