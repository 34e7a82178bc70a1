#pragma once
// What the fuzz targets share: a folder of their own for the files they write (in memory when
// /dev/shm is there, so a durable write costs no disc), and a log that says nothing.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace bv::fuzz {

// Made once per process; `tag` names it.
inline std::filesystem::path folder(const char* tag) {
  for (const char* base : {"/dev/shm", "/tmp"}) {
    std::string name = std::string(base) + "/bv-fuzz-" + tag + "-XXXXXX";
    if (::mkdtemp(name.data())) return name;
  }
  std::abort();
}

inline void quiet_log() {
  Log::set_sink([](LogLevel, std::string_view) {});
}

}  // namespace bv::fuzz
