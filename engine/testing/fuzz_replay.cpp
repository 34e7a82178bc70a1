// The replay driver of the fuzz targets in the ordinary build: runs LLVMFuzzerTestOneInput once
// over every file named, or found (recursively) in a folder named, so the seeds and every crash
// added to a corpus are checked by each test run. libFuzzer takes its place in the fuzz build.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& out) {
  if (!std::filesystem::is_directory(path)) {
    out.push_back(path);
    return;
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) out.push_back(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) collect(argv[i], inputs);
  if (inputs.empty()) {
    std::cerr << "fuzz replay: no inputs (give corpus files or folders)\n";
    return 2;
  }
  for (const auto& path : inputs) {
    const auto bytes = bv::files::read_all(path);
    if (!bytes) {
      std::cerr << "fuzz replay: cannot read " << path.string() << "\n";
      return 2;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
  }
  std::cout << "fuzz replay: " << inputs.size() << " inputs, no crash\n";
  return 0;
}
