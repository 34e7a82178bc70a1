/*
 * Builds the form fields of a score post and signs them: "hmac" hands the fields to signed_form(),
 * while every other protocol value falls through to the MD5 branch.
 */
#include "src/highscores/score_protocol.h"

#include <algorithm>
#include <cctype>

#include "engine/crypto/digest.h"
#include "engine/http/signed_form.h"

namespace bv::game {

FormFields signed_score_form(const ScorePost& post, const ScoreSigning& signing) {
  const std::string score = std::to_string(post.score), score2 = std::to_string(post.score2);
  FormFields fields = {{"name", post.name},
                       {"score", score},
                       {"score2", score2},
                       {"uniquedevice", post.uniquedevice},
                       {"cmd", post.cmd}};
  if (signing.protocol == "hmac") return signed_form(kPostScorePath, fields, signing.hmac_secret);
  // The digest covers the values joined without separators, in this order, with the secret last; a
  // changed order gives a different hash.
  std::string hash =
      CreateHash(post.name + score + score2 + post.uniquedevice + post.cmd + signing.md5_secret);
  // CreateHash() returns upper-case digits, but this form field carries them in lower case.
  std::transform(hash.begin(), hash.end(), hash.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  fields.emplace_back("hash", hash);
  return fields;
}

std::string CreateHash(std::string_view input) {
  std::string hex = crypto::md5_hex(input);
  std::transform(hex.begin(), hex.end(), hex.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return hex;
}

}  // namespace bv::game
