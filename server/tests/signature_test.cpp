#include "server/signature.h"

#include <gtest/gtest.h>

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

TEST(SignatureTest, EveryNonAsciiCharacterBecomesOneQuestionMark) {
  struct Case {
    std::string utf8, ascii;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"\xC3\xA9t\xC3\xA9", "?t?"},  // two-byte characters
      {"\xE2\x82\xAC"
       "5",
       "?5"},                       // three bytes
      {"\xF0\x9F\x8E\xB0!", "?!"},  // four bytes, outside the BMP
      {"\xFF\xC3", "??"},           // invalid and truncated bytes
      {"\xE2\x82"
       "A",
       "??A"},  // a sequence cut short
  };
  for (const auto& c : cases) EXPECT_EQ(ascii_or_question(c.utf8), c.ascii) << c.ascii;
}

TEST(SignatureTest, MatchingIgnoresHexCaseButNothingElse) {
  std::string expected = "bfd9d62ba1967895226d6828aaf124ac";
  EXPECT_TRUE(signature_matches(expected, expected));
  EXPECT_TRUE(signature_matches(expected, "BFD9D62BA1967895226D6828AAF124AC"));
  EXPECT_FALSE(signature_matches(expected, "bfd9d62ba1967895226d6828aaf124ad"));
  EXPECT_FALSE(signature_matches(expected, expected.substr(1)));
  EXPECT_FALSE(signature_matches(expected, ""));
}

}  // namespace
}  // namespace bv::server
