// Raw bytes as one request off the wire, then its form: neither may crash, hang or read past
// the limits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/form_decoding.h"
#include "server/http_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bv::server;
  HttpLimits limits;
  limits.max_body_bytes = 4096;
  limits.max_header_bytes = 8192;
  auto parsed = parse_request({reinterpret_cast<const char*>(data), size}, limits);
  if (parsed.value) {
    const HttpRequest& request = *parsed.value;
    if (request.body.size() > limits.max_body_bytes) __builtin_trap();
    decode_form(request.query, request.content_type, request.body, 128);
  }
  return 0;
}
