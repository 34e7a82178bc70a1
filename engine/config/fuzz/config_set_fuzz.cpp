// "--set key=value" arguments as a user may type them: each line of the input is one argument,
// parsed as the command line does and checked against its declaration; then the effective
// settings printed, and the getters of every accepted value read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/command_line.h"
#include "engine/config/fuzz/config_specs.h"
#include "engine/config/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words = {"program"};
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    words.push_back("--set");
    words.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> argv;
  for (const auto& word : words) argv.push_back(word.c_str());
  bv::config::Settings settings(bv::config::fuzz::specs());
  (void)settings.load(bv::config::parse_args(static_cast<int>(argv.size()), argv.data()));
  (void)settings.print();
  (void)settings.get_int_list("pots");
  (void)settings.get_real("share");
  return 0;
}
