/*
 * Keeps one entry per declared key and lets each source of settings replace its value in turn. The
 * constructor stores the defaults, then load applies one file and after it the overrides, so the
 * last valid value wins. A new value is stored only once its check reports no error, and the
 * getters rely on this when they convert the JSON. Mistakes of the user come back as messages,
 * while mistakes in the program's own declarations or lookups throw std::logic_error.
 */
#include "engine/config/settings.h"

#include <sstream>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/text/text_encoding.h"

namespace bv::config {
namespace {

using nlohmann::json;

// Keys and values come from the user's file or command line, of any length: errors quote a
// short prefix.
std::string problem(const std::string& source, const std::string& key, const std::string& what) {
  return source + ": key " + text::quoted_prefix(key) + ": " + what;
}

// "line L, column C" of the byte at 1-based `offset` (where a parse error was found).
std::string text_position(const std::string& text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Settings::Settings(std::vector<Spec> specs) {
  for (auto& spec : specs) {
    // A default has to pass the key's own validator, so a getter cannot return an unacceptable
    // value even when no source sets the key.
    if (entries_.count(spec.key) || !check_value(spec, spec.default_value).empty()) {
      throw std::logic_error("config: bad or repeated declaration of \"" + spec.key + "\"");
    }
    // Key and value are copied out first because the spec itself is moved into the entry below.
    std::string key = spec.key;
    json value = spec.default_value;
    order_.push_back(key);
    entries_.emplace(std::move(key), Entry{std::move(spec), std::move(value)});
  }
}

std::vector<std::string> Settings::load(const CommandLine& line,
                                        const std::filesystem::path& default_file) {
  // Errors found while splitting the command line come first, so the caller gets the problems of
  // all sources in one list.
  std::vector<std::string> errors = line.errors;
  auto append = [&errors](std::vector<std::string> more) {
    errors.insert(errors.end(), more.begin(), more.end());
  };
  // At most one file is read: a file named on the command line replaces the default one, even if
  // it then fails to load. Only the default file may be absent without an error.
  if (line.config_file) {
    append(apply_file(*line.config_file));
  } else if (!default_file.empty() && std::filesystem::exists(default_file)) {
    append(apply_file(default_file));
  }
  for (const auto& [key, text] : line.overrides) append(apply_override(key, text));
  return errors;
}

std::vector<std::string> Settings::apply_file(const std::filesystem::path& path) {
  const std::string source = "config file " + path.string();
  const files::FileRead read = files::read_regular(path, kFileLimit);
  if (!read.bytes) {
    return {source + ": cannot be read (" + (read.error.empty() ? "no such file" : read.error) +
            ")"};
  }
  json document;
  try {
    document = json::parse(*read.bytes);
  } catch (const json::parse_error& error) {
    // Returning here leaves the settings untouched, whereas a bad key further down skips only
    // itself.
    return {source + ": not JSON, " + text_position(*read.bytes, error.byte) +
            " (expected a JSON object of settings)"};
  }
  // This must come before the loop, because items() also walks an array and would hand out its
  // indexes as keys.
  if (!document.is_object()) return {source + ": expected a JSON object of settings"};
  std::vector<std::string> errors;
  size_t unknown = 0;
  // json keeps object members sorted by key, so errors come in that order and not in the order of
  // the file.
  for (const auto& [key, value] : document.items()) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      // Counting goes on after the limit so that the closing message can give the total; known
      // keys among the junk are still applied.
      if (++unknown <= kUnknownKeysShown) {
        errors.push_back(problem(source, key, "unknown key"));
      }
      continue;
    }
    Entry& entry = found->second;
    std::string expected = check_value(entry.spec, value);
    if (!expected.empty()) {
      // For a secret the message says what was expected but not what was given, since errors may
      // end up in a terminal or log.
      std::string got = entry.spec.secret ? "" : ", got " + text::prefix(value.dump());
      errors.push_back(problem(source, key, "expected " + expected + got));
      continue;
    }
    entry.value = value;
  }
  // With exactly kUnknownKeysShown unknown keys each one has its own line, so no total is added.
  if (unknown > kUnknownKeysShown) {
    errors.push_back(source + ": " + std::to_string(unknown) + " unknown keys in all (the first " +
                     std::to_string(kUnknownKeysShown) + " above)");
  }
  return errors;
}

std::vector<std::string> Settings::apply_override(const std::string& key, const std::string& text) {
  auto found = entries_.find(key);
  if (found == entries_.end()) return {problem("--set", key, "unknown key")};
  Entry& entry = found->second;
  Parsed parsed = parse_text(entry.spec, text);
  if (!parsed.error.empty()) {
    std::string got = entry.spec.secret ? "" : ", got " + text::quoted_prefix(text);
    return {problem("--set", key, "expected " + parsed.error + got)};
  }
  entry.value = std::move(parsed.value);
  return {};
}

const json& Settings::value_of(const std::string& key, Type type) const {
  auto found = entries_.find(key);
  // The type has to match exactly: asking for an Int key with get_real throws and does not
  // convert.
  if (found == entries_.end() || found->second.spec.type != type) {
    throw std::logic_error("config: \"" + key + "\" is not declared as " +
                           std::string(type_name(type)));
  }
  return found->second.value;
}

std::string Settings::get_string(const std::string& key) const {
  return value_of(key, Type::String).get<std::string>();
}
std::int64_t Settings::get_int(const std::string& key) const {
  return value_of(key, Type::Int).get<std::int64_t>();
}
double Settings::get_real(const std::string& key) const {
  return value_of(key, Type::Real).get<double>();
}
bool Settings::get_bool(const std::string& key) const {
  return value_of(key, Type::Bool).get<bool>();
}
std::vector<std::int64_t> Settings::get_int_list(const std::string& key) const {
  return value_of(key, Type::IntList).get<std::vector<std::int64_t>>();
}

std::string Settings::print() const {
  // The ordered variant keeps the declaration order that a plain json object would sort away.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& key : order_) {
    const Entry& entry = entries_.at(key);
    out[key] = entry.spec.secret ? nlohmann::ordered_json(kSecretMask)
                                 : nlohmann::ordered_json(entry.value);
  }
  // A --set value is whatever bytes the shell passed; invalid UTF-8 prints as U+FFFD.
  return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Shows the declared defaults, not the current values, so the text is the same before and after
// load.
std::string Settings::help() const {
  std::ostringstream out;
  for (const auto& key : order_) {
    const Spec& spec = entries_.at(key).spec;
    out << "  " << key << " (" << type_name(spec.type) << ", default "
        << shown_value(spec, spec.default_value) << ")\n      " << spec.help << "\n";
  }
  return out.str();
}

}  // namespace bv::config
