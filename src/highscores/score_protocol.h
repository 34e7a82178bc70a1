#pragma once
// The score scripts' wire format, on the game's side: the signed post of "NEWSCORE" and
// "VALIDATE" and the table request. Pure text work (HighScores sends them). The signature is
// the one function signed_score_form(), which speaks either of the server's protocols.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/http/form.h"

namespace bv::game {

inline constexpr std::string_view kPostScorePath = "/game_images/Brightvault/PHP/postScore2.php";
inline constexpr std::string_view kTablePath = "/game_images/Brightvault/PHP/getHighscore2.php";

struct ScorePost {
  std::string cmd;  // "NEWSCORE" or "VALIDATE"
  std::string name;
  int32_t score = 0;
  int32_t score2 = 0;
  std::string uniquedevice;
};

// How posts are signed: "md5" (the digest of the fields and the five-digit secret) or "hmac"
// (HMAC-SHA256 over the framed path and fields, with time and nonce: engine/http/signed_form.h).
struct ScoreSigning {
  std::string protocol = "md5";
  std::string md5_secret;
  std::string hmac_secret;  // the game's key; the posts are signed with the device's (DeviceKey)
};

// The fields name, score, score2, uniquedevice, cmd and the signature.
FormFields signed_score_form(const ScorePost& post, const ScoreSigning& signing);
// The MD5 digest of the UTF-8 bytes of `input`, as 32 upper-case hexadecimal digits.
std::string CreateHash(std::string_view input);

}  // namespace bv::game
