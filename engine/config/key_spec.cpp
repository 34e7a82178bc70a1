/*
 * Declares configuration keys and checks values against them. The *_key functions build a Spec, to
 * which a Validator can be attached, and parse_text() turns text into a JSON value of the key's
 * type before handing it to check_value(). An empty string means the value is accepted; otherwise
 * the string says what was expected, worded to fit into a larger message. Validators read the JSON
 * without checking its type, so they rely on check_value() having done that first.
 */
#include "engine/config/key_spec.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace bv::config {
namespace {

using nlohmann::json;

// A Real key also takes whole numbers, but an Int key refuses 3.0, which JSON holds as a float. An
// empty list passes as an IntList.
bool has_type(Type type, const json& value) {
  switch (type) {
    case Type::String:
      return value.is_string();
    case Type::Int:
      return value.is_number_integer();
    case Type::Real:
      return value.is_number();
    case Type::Bool:
      return value.is_boolean();
    case Type::IntList:
      if (!value.is_array()) return false;
      for (const auto& element : value) {
        if (!element.is_number_integer()) return false;
      }
      return true;
  }
  return false;
}

std::string expected_type(Type type) {
  switch (type) {
    case Type::String:
      return "a string";
    case Type::Int:
      return "an integer";
    case Type::Real:
      return "a number";
    case Type::Bool:
      return "true or false";
    case Type::IntList:
      return "a list of integers";
  }
  return "a value";
}

// The whole text must be one number: "12x" stops at the x and fails, as do a leading space or "+"
// and a number too large for 64 bits.
bool parse_int(std::string_view text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool parse_real(std::string_view text, double& out) {
  // strtod needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return !copy.empty() && end == copy.c_str() + copy.size();
}

bool parse_bool(std::string_view text, bool& out) {
  // The comma operator stores the result and then returns true. Matching is case-sensitive, so
  // "True" is refused.
  if (text == "true" || text == "1" || text == "yes" || text == "on") return out = true, true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return out = false, true;
  return false;
}

// Empty text is an empty list, but an empty item is an error, so "1,,2" and "1," both fail. Spaces
// around items are dropped: "10, 20" gives 10 and 20.
bool parse_int_list(std::string_view text, json& out) {
  out = json::array();
  if (text.empty()) return true;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    // For the last item comma is npos, and substr() cuts the oversized count to the end of the
    // text.
    std::string_view item = text.substr(start, comma - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::int64_t number = 0;
    if (!parse_int(item, number)) return false;
    out.push_back(number);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

}  // namespace

std::string_view type_name(Type type) {
  switch (type) {
    case Type::String:
      return "string";
    case Type::Int:
      return "int";
    case Type::Real:
      return "real";
    case Type::Bool:
      return "bool";
    case Type::IntList:
      return "int list";
  }
  return "?";
}

namespace {
Spec make_spec(std::string key, Type type, json default_value, std::string help) {
  Spec spec;
  spec.key = std::move(key);
  spec.type = type;
  spec.default_value = std::move(default_value);
  spec.help = std::move(help);
  return spec;
}
}  // namespace

Spec string_key(std::string key, std::string default_value, std::string help) {
  return make_spec(std::move(key), Type::String, std::move(default_value), std::move(help));
}
Spec int_key(std::string key, std::int64_t default_value, std::string help) {
  return make_spec(std::move(key), Type::Int, default_value, std::move(help));
}
Spec real_key(std::string key, double default_value, std::string help) {
  return make_spec(std::move(key), Type::Real, default_value, std::move(help));
}
Spec bool_key(std::string key, bool default_value, std::string help) {
  return make_spec(std::move(key), Type::Bool, default_value, std::move(help));
}
Spec int_list_key(std::string key, std::vector<std::int64_t> default_value, std::string help) {
  return make_spec(std::move(key), Type::IntList, std::move(default_value), std::move(help));
}

// Both ends are included. It takes a single integer or a whole list, so the same validator serves
// Int keys and the elements inside list_size(). An empty list passes.
Validator int_range(std::int64_t min, std::int64_t max) {
  return [min, max](const json& value) -> std::string {
    auto in_range = [&](const json& v) {
      auto n = v.get<std::int64_t>();
      return n >= min && n <= max;
    };
    bool ok = true;
    if (value.is_array()) {
      for (const auto& element : value) ok = ok && in_range(element);
    } else {
      ok = in_range(value);
    }
    if (ok) return "";
    std::ostringstream out;
    out << (value.is_array() ? "integers" : "an integer") << " from " << min << " to " << max;
    return out.str();
  };
}

Validator real_range(double min, double max) {
  return [min, max](const json& value) -> std::string {
    double v = value.get<double>();
    // Written as a test for being inside, so that NaN, which fails every comparison, is refused.
    if (v >= min && v <= max) return "";
    std::ostringstream out;
    out << "a number from " << min << " to " << max;
    return out.str();
  };
}

Validator one_of(std::initializer_list<std::string_view> allowed) {
  // Copied into strings because the validator runs long after the initializer list is gone.
  std::vector<std::string> choices(allowed.begin(), allowed.end());
  return [choices](const json& value) -> std::string {
    for (const auto& choice : choices) {
      if (value.get<std::string>() == choice) return "";
    }
    std::string expected = "one of";
    for (const auto& choice : choices) expected += " \"" + choice + "\"";
    return expected;
  };
}

// Works on text, not on a number, so leading zeros count: with a count of 5, "01234" passes while
// "1234" and "1234a" fail.
Validator decimal_digits(std::size_t count) {
  return [count](const json& value) -> std::string {
    const auto& text = value.get_ref<const std::string&>();
    bool ok = text.size() == count;
    for (char c : text) ok = ok && c >= '0' && c <= '9';
    return ok ? "" : std::to_string(count) + " decimal digits";
  };
}

Validator without_chars(std::string_view forbidden, std::string description) {
  // Holds its own copy of the characters, since the view may not outlive the call.
  return [forbidden = std::string(forbidden), description](const json& value) -> std::string {
    const auto& text = value.get_ref<const std::string&>();
    return text.find_first_of(forbidden) == std::string::npos ? "" : description;
  };
}

// Despite its name, each is called once with the whole list, so it must accept an array, as
// int_range() does. It may also be empty, which leaves only the count to check.
Validator list_size(std::size_t count, Validator each) {
  return [count, each](const json& value) -> std::string {
    std::string element_error = each ? each(value) : "";
    if (value.size() == count && element_error.empty()) return "";
    std::string expected = std::to_string(count) + " comma-separated values";
    // The count is named even when only an element is wrong: for list_size(4, int_range(0, 99)), a
    // value of 100 gives "4 comma-separated values, integers from 0 to 99".
    return element_error.empty() ? expected : expected + ", " + element_error;
  };
}

std::string shown_value(const Spec& spec, const json& value) {
  // An empty secret gives nothing away, and "***" would pass for a value that is set.
  const bool hidden =
      spec.secret && !(value.is_string() && value.get_ref<const std::string&>().empty());
  // Both the value and the mask are written as JSON, so strings appear in quotes.
  return hidden ? json(kSecretMask).dump() : value.dump();
}

// Look at error before using value: after a failure value may hold a zero, or the part that was
// read, such as 12 from "12x".
Parsed parse_text(const Spec& spec, std::string_view text) {
  Parsed parsed;
  bool ok = true;
  switch (spec.type) {
    case Type::String:
      parsed.value = std::string(text);
      break;
    case Type::Int: {
      std::int64_t n = 0;
      ok = parse_int(text, n);
      parsed.value = n;
      break;
    }
    case Type::Real: {
      double d = 0;
      ok = parse_real(text, d);
      parsed.value = d;
      break;
    }
    case Type::Bool: {
      bool b = false;
      ok = parse_bool(text, b);
      parsed.value = b;
      break;
    }
    case Type::IntList:
      ok = parse_int_list(text, parsed.value);
      break;
  }
  // The validator sees only text that parsed completely; otherwise it would judge a leftover value
  // and report the wrong problem.
  parsed.error = ok ? check_value(spec, parsed.value) : expected_type(spec.type);
  return parsed;
}

std::string check_value(const Spec& spec, const json& value) {
  // The type comes first because a validator's get() or get_ref() throws on JSON of the wrong
  // type.
  if (!has_type(spec.type, value)) return expected_type(spec.type);
  return spec.validate ? spec.validate(value) : "";
}

}  // namespace bv::config
