#include "server/signature.h"

#include <gtest/gtest.h>

#include "engine/crypto/digest.h"

namespace bv::server {
namespace {

TEST(SignatureTest, PotSignatureIsOverTheAsciiConcatenation) {
  // Reference digests from an independent MD5 of the concatenated text.
  EXPECT_EQ(pot_signature("GetMaxPots", "LIVE", "", "500", "bob", "11111"),
            "bfd9d62ba1967895226d6828aaf124ac");
  EXPECT_EQ(pot_signature("AskPotWin", "LIVE", "", "0", "J\xC3\xB6rg", "11111"),
            "52ef15d49b2e9b97a8ded046aa96e111");  // over "AskPotWinLIVE0J?rg11111"
}

TEST(SignatureTest, ScoreSignatureIsOverTheUtf8Concatenation) {
  EXPECT_EQ(score_signature("J\xC3\xB6rg", "1234", "0", "56dev-1", "NEWSCORE", "22222"),
            "8fc3d9a205841ab02af09a61ac8a9fbd");
}

TEST(SignatureTest, PotSignatureUsesTheGamesAsciiForm) {
  // The game's digests count each UTF-16 unit outside ASCII as one "?": a character outside the
  // Basic Multilingual Plane is "??", each invalid byte "?".
  const struct {
    std::string_view name, ascii;
  } cases[] = {
      {"\xF0\x9F\x8E\xB0!", "?\?!"},
      {"\xC3\xA9t\xE2\x82\xAC", "?t?"},
      {"\xFF\xC3", "??"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pot_signature("GetMaxPots", "LIVE", "", "0", c.name, "11111"),
              crypto::md5_hex("GetMaxPotsLIVE0" + std::string(c.ascii) + "11111"))
        << c.ascii;
  }
}

TEST(SignatureTest, OnlyTheSameLowerCaseDigestMatches) {
  std::string expected = "bfd9d62ba1967895226d6828aaf124ac";
  EXPECT_TRUE(signature_matches(expected, expected));
  EXPECT_FALSE(signature_matches(expected, "BFD9D62BA1967895226D6828AAF124AC"));
  EXPECT_FALSE(signature_matches(expected, "bfd9d62ba1967895226d6828aaf124aC"));
  EXPECT_FALSE(signature_matches(expected, "bfd9d62ba1967895226d6828aaf124ad"));
  EXPECT_FALSE(signature_matches(expected, expected.substr(1)));
  EXPECT_FALSE(signature_matches(expected, ""));
}

}  // namespace
}  // namespace bv::server
