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

// The arguments after argv[0], each "--key=value" given as "--key" "value", so every option
// taking a value takes it either way.
std::vector<std::string> expanded_args(int argc, const char* const* argv);

// argv[0] is skipped.
CommandLine parse_args(int argc, const char* const* argv);

}  // namespace bv::config
