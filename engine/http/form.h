#pragma once
// Form fields for a post: ordered (name, value) text pairs.
#include <string>
#include <utility>
#include <vector>

namespace bv {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded body: "name=value&..." in the given order, names and values
// percent-encoded byte by byte (UTF-8 stays UTF-8 on the wire).
std::string encode_form(const FormFields& fields);

}  // namespace bv
