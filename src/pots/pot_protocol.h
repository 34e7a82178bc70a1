#pragma once
// The pot script's wire format, on the game's side: the two requests as signed form fields and
// the two replies parsed. Pure text work, no world and no network (Pots sends and applies them).
// The signature is one function, signed_pot_form(): the original scripts' MD5 digest, or the
// signed protocol (HMAC-SHA256 over every field with time and nonce) once it has a secret.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/form.h"

namespace bv::game {

inline constexpr std::string_view kPotScriptPath = "/game_images/Brightvault/PHP/PotAccess2.php";

struct PotRequest {
  std::string cmd;   // "GetMaxPots" or "AskPotWin"
  int32_t pari = 0;  // the stake reported with it
  std::string name;
};

// How the requests are signed: `secret` (five digits) for the original scripts' digest; with an
// `hmac_secret` the signed protocol instead, which also names the device.
struct PotSigning {
  std::string secret;
  std::string hmac_secret;  // the device's own key (DeviceKey), which our server gave it
  std::string device;
};

// The fields CMD, MODE ("LIVE"), PAR (empty), PARI, NAME, in that order, signed: by the digest,
// "hash" the lower-case MD5 of their concatenation with the secret over the game's ASCII form of
// the text; by the signed protocol, with "uniquedevice", "time", "nonce" and the HMAC "hash".
FormFields signed_pot_form(const PotRequest& request, const PotSigning& signing);
// The digest of the ASCII form of `input` (each character outside ASCII counts as "?"), as 32
// upper-case hexadecimal digits.
std::string Md5Sum(std::string_view input);

// The reply's fields, split at every comma with empty fields kept.
std::vector<std::string> split_reply(std::string_view text);
// A reply counts as successful when it starts with "OK".
inline bool reply_ok(std::string_view text) {
  return text.substr(0, 2) == "OK";
}

using PotValues = std::array<int32_t, 4>;

// "OK,pot0,pot1,pot2,pot3,message number,message text[,...]". Null for a reply that is not OK,
// has fewer than seven fields or a value that is not a decimal integer: such a refresh changes
// nothing, like a failed one.
struct MaxPotsReply {
  PotValues values{};
  int32_t message_number = 0;
  std::string message;
};
std::optional<MaxPotsReply> parse_max_pots_reply(std::string_view text);

// "OK,Pay|…,pot,pot0,pot1,pot2,pot3,…,…": exactly nine fields, else null (it changes nothing).
// `pot` is the granted pot 0 to 3, or -1 when none is granted (also for a number out of range).
struct PotWinReply {
  PotValues values{};
  int32_t pot = -1;
};
std::optional<PotWinReply> parse_pot_win_reply(std::string_view text);

}  // namespace bv::game
