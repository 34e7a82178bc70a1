#pragma once
// Declarations of configuration keys: what each key holds, its default, its help line and how
// its values are checked. A program lists its specs once and hands them to `Settings`.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bv::config {

enum class Type { String, Int, Real, Bool, IntList };

std::string_view type_name(Type type);

// Returns an empty string when the value is acceptable, else what was expected
// ("an integer from 0 to 65535"). The value already has the key's type.
using Validator = std::function<std::string(const nlohmann::json& value)>;

struct Spec {
  std::string key;
  Type type = Type::String;
  nlohmann::json default_value;
  std::string help;
  bool secret = false;  // printed as "***", never echoed in error messages
  Validator validate;   // optional

  Spec& check(Validator validator) {
    validate = std::move(validator);
    return *this;
  }
  Spec& masked() {
    secret = true;
    return *this;
  }
};

// Declarations read as: int_key("port", 8080, "TCP port").check(int_range(0, 65535)).
Spec string_key(std::string key, std::string default_value, std::string help);
Spec int_key(std::string key, std::int64_t default_value, std::string help);
Spec real_key(std::string key, double default_value, std::string help);
Spec bool_key(std::string key, bool default_value, std::string help);
Spec int_list_key(std::string key, std::vector<std::int64_t> default_value, std::string help);

// Validators for the usual cases. Integer ranges also apply to each element of an IntList.
Validator int_range(std::int64_t min, std::int64_t max);
Validator real_range(double min, double max);
Validator one_of(std::initializer_list<std::string_view> allowed);
Validator decimal_digits(std::size_t count);  // a string of exactly `count` digits
Validator without_chars(std::string_view forbidden, std::string description);
Validator list_size(std::size_t count, Validator each = {});  // IntList of `count` elements

// Converts text (from the command line) to the key's type; returns the error on failure.
struct Parsed {
  nlohmann::json value;
  std::string error;  // what was expected, empty on success
};
Parsed parse_text(const Spec& spec, std::string_view text);
// Checks that a JSON value (from a file) has the key's type and passes its validator.
std::string check_value(const Spec& spec, const nlohmann::json& value);
// What a secret's value is shown as, wherever settings are printed.
inline constexpr const char* kSecretMask = "***";
// A value as help shows it: JSON text, the mask (quoted) for a secret.
std::string shown_value(const Spec& spec, const nlohmann::json& value);

}  // namespace bv::config
