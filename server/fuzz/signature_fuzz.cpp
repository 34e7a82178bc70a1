// An url-encoded post through both protocols' checks and then the scripts' parsers, as the
// services run them: a post passes a check only when signed with the secret.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/device_keys.h"
#include "server/form_decoding.h"
#include "server/fuzz/fuzz_secrets.h"
#include "server/post_check.h"
#include "server/pot_protocol.h"
#include "server/routes.h"
#include "server/score_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bv::server;
  static ReplayGuard replays(60, fuzz::kNow - 3600);
  static const PostCheck checks[] = {
      md5_pot_check(fuzz::kPotSecret),
      md5_score_check(fuzz::kScoreSecret),
      hmac_check(kPotPath, fixed_key(fuzz::kHmacSecret), replays, [] { return fuzz::kNow; }),
      hmac_check(kPostScorePath, fixed_key(fuzz::kHmacSecret), replays, [] { return fuzz::kNow; }),
      hmac_check(kPotPath, device_signing_key(fuzz::kHmacSecret), replays,
                 [] { return fuzz::kNow; }),
  };
  auto form = decode_form("", "application/x-www-form-urlencoded",
                          {reinterpret_cast<const char*>(data), size}, 128);
  if (!form.value) return 0;
  for (const auto& check : checks) {
    if (!check(*form.value).refused) {
      parse_pot_request(*form.value);
      parse_score_request(*form.value);
    }
  }
  return 0;
}
