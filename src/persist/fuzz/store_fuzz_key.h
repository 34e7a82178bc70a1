#pragma once
// The key material the store's fuzz targets and their seed files share (not the game's).
#include <string_view>

namespace bv::persist::fuzz {

inline constexpr std::string_view kSecret = "FuzzSecret0123456789a";
inline constexpr std::string_view kDevice = "fuzz-device";
inline constexpr std::string_view kSuffix = "fuzzsfx";

}  // namespace bv::persist::fuzz
