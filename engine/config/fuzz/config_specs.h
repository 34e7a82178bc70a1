#pragma once
// A declaration of every kind of key and validator the programs use, for the config fuzz targets.
#include <vector>

#include "engine/config/key_spec.h"

namespace bv::config::fuzz {

inline std::vector<Spec> specs() {
  return {
      string_key("server_url", "", "where the servers are"),
      int_key("port", 8080, "TCP port").check(int_range(0, 65535)),
      int_key("seed", -1, "seed").check(int_range(-1, 1LL << 62)),
      real_key("share", 0.01, "share of the stake").check(real_range(0, 1)),
      bool_key("audio", true, "sound"),
      int_list_key("pots", {10, 20, 30, 40}, "pot seeds").check(list_size(4, int_range(0, 99))),
      string_key("store_secret", "12345", "secret").masked().check(decimal_digits(5)),
      string_key("mode", "live", "run mode").check(one_of({"live", "test"})),
      string_key("name", "x", "a name").check(without_chars("/\\", "a name without slashes")),
  };
}

}  // namespace bv::config::fuzz
