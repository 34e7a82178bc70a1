// A form from its parts: the first line is the Content-Type, the second the query, the rest the
// body. Every field decoded stays within the field limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/form_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bv::server;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto line = [&input] {
    std::size_t end = input.find('\n');
    std::string_view part = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    return part;
  };
  std::string_view type = line();
  std::string_view query = line();
  auto form = decode_form(query, type, input, 64);
  if (form.value) {
    for (const auto& [name, value] : *form.value) {
      if (name.size() > 64 || value.size() > 64) __builtin_trap();
    }
  }
  return 0;
}
