#pragma once
// Effective settings of a program: built-in defaults, then a JSON file, then "--set" overrides.
// Every problem in the sources (unknown key, wrong type, value out of range, unreadable file)
// is collected as one message naming the key, the source and what was expected, so a program
// can print them all and refuse to start.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/config/command_line.h"
#include "engine/config/key_spec.h"

namespace bv::config {

class Settings {
 public:
  // A config file is a few kilobytes; a larger one is refused as unreadable.
  static constexpr size_t kFileLimit = 1 << 20;
  // Of a file's unknown keys, only the first few are reported one by one, then their count.
  static constexpr size_t kUnknownKeysShown = 5;

  explicit Settings(std::vector<Spec> specs);

  // Applies the file named by "--config" (an error when missing), or else `default_file` when
  // it exists, then the overrides. Returns the errors; settings with errors keep their value
  // from the earlier source.
  std::vector<std::string> load(const CommandLine& line,
                                const std::filesystem::path& default_file = {});
  std::vector<std::string> apply_file(const std::filesystem::path& path);
  std::vector<std::string> apply_override(const std::string& key, const std::string& text);

  // Getters throw std::logic_error for a key that was not declared with that type: a
  // programming error, not a user's.
  std::string get_string(const std::string& key) const;
  std::int64_t get_int(const std::string& key) const;
  double get_real(const std::string& key) const;
  bool get_bool(const std::string& key) const;
  std::vector<std::int64_t> get_int_list(const std::string& key) const;

  // The effective settings as a JSON object, secrets shown as "***".
  std::string print() const;
  // One block per key: name, type, default (masked for secrets) and help line.
  std::string help() const;

 private:
  struct Entry {
    Spec spec;
    nlohmann::json value;
  };
  const nlohmann::json& value_of(const std::string& key, Type type) const;

  std::vector<std::string> order_;  // declaration order, for print and help
  std::map<std::string, Entry> entries_;
};

}  // namespace bv::config
