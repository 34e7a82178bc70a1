#pragma once
// The machine's identity, as the seed of the device identifier.
#include <filesystem>
#include <string>
#include <vector>

namespace bv {

// The first usable id among `sources` (one id per file, surrounding white space ignored; empty
// files and systemd's "uninitialized" do not count). Failing those, the id kept in `fallback`,
// which is generated at random and written there the first time. A fallback that cannot be
// written is logged; the id is then good for this run only.
std::string read_machine_id(const std::vector<std::filesystem::path>& sources,
                            const std::filesystem::path& fallback);

}  // namespace bv
