#pragma once
// Wall-clock time of stored rows, in milliseconds since 1970.
#include <chrono>
#include <cstdint>

namespace bv::server {

inline std::int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bv::server
