#pragma once
// The secrets and clock the fuzz targets check signatures with; the seed inputs are signed
// with them, so the fuzzer starts from posts that pass and mutates from there.
#include <cstdint>

namespace bv::server::fuzz {

inline constexpr const char* kPotSecret = "11111";
inline constexpr const char* kScoreSecret = "22222";
inline constexpr const char* kHmacSecret = "a fuzzing secret of thirty-two bytes";
inline constexpr std::int64_t kNow = 1700000000;

}  // namespace bv::server::fuzz
