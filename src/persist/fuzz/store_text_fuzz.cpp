// The secured store's loader on decrypted text (what a file holds once the cipher is past): JSON
// parsing, the table's kinds and the signature. Objects are also signed and loaded again, which
// must pass and keep every entry, so the signature's text is fuzzed too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/testing/fuzz_support.h"
#include "src/persist/fuzz/store_fuzz_key.h"
#include "src/persist/signature.h"
#include "src/persist/store_key.h"
#include "src/persist/store_load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bv::persist;
  using nlohmann::json;
  static const std::string derived = [] {
    bv::fuzz::quiet_log();
    return derive_store_key(fuzz::kSecret, fuzz::kDevice, fuzz::kSuffix);
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)table_from_text("fuzz", text, derived);

  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return 0;
  // The load drops integers beyond 32 bits, and a table signed with them no longer verifies.
  const bool all_fit = std::ranges::none_of(parsed, [](const json& value) {
    return value.is_number_integer() && (value > std::numeric_limits<int32_t>::max() ||
                                         value < std::numeric_limits<int32_t>::min());
  });
  parsed[std::string(kSignatureKey)] = signature(parsed, derived);
  const auto table = table_from_text("fuzz", parsed.dump(), derived);
  if (all_fit && (!table || table->size() != parsed.size())) std::abort();
  return 0;
}
