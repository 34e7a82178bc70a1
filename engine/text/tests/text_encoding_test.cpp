// The ASCII form digests are taken over, and the repair of invalid UTF-8.
#include "engine/text/text_encoding.h"

#include <gtest/gtest.h>

namespace bv::text {
namespace {

// Each row goes through both conversions, which must agree on the bytes that are invalid but write
// different things for them: one '?' against one U+FFFD per bad byte.
TEST(TextEncodingTest, NonAsciiAndInvalidBytesBecomeQuestionMarksOrReplacements) {
  const struct {
    std::string_view text, ascii, repaired;
  } cases[] = {
      {"plain", "plain", "plain"},
      {"é", "?", "é"},
      {"€", "?", "€"},
      {"😀", "??", "😀"},
      {"a\xff"
       "b",
       "a?b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\xc3", "?", "\xEF\xBF\xBD"},                                    // truncated sequence
      {"\xc0\xaf", "??", "\xEF\xBF\xBD\xEF\xBF\xBD"},                   // overlong
      {"\xed\xa0\x80", "???", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
  };
  for (const auto& c : cases) {
    // Adds the row's text to a failure message, as the rows share the same two expectations.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(to_ascii(c.text), c.ascii);
    EXPECT_EQ(valid_utf8(c.text), c.repaired);
  }
}

TEST(TextEncodingTest, QuotedPrefixCutsLongTextAtACharacterBoundary) {
  EXPECT_EQ(quoted_prefix("tap", 5), "\"tap\"");
  EXPECT_EQ(quoted_prefix("abcde", 5), "\"abcde\"");
  EXPECT_EQ(quoted_prefix("abcdef", 5), "\"abcde...\"");
  // Byte 5 is the second half of ë, so the cut steps back to 4 and only "abcd" is kept.
  EXPECT_EQ(quoted_prefix("abcd\xC3\xABz", 5), "\"abcd...\"");  // never half of the ë
  // 40 bytes, three dots and two quotes make 45.
  EXPECT_EQ(quoted_prefix(std::string(200 << 20, 'x')).size(), kQuotedPrefix + 5);
}

// Characters of several bytes are encoded byte by byte. The row with a zero byte gives its length,
// as a plain literal would end there.
TEST(TextEncodingTest, PercentEncodingKeepsOnlyTheUnreservedBytes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"Brightvault Android", "Brightvault%20Android"},
      {"a+b&c=d?e/f#g%", "a%2Bb%26c%3Dd%3Fe%2Ff%23g%25"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf%C3%A9%20%E2%82%AC"},
      {std::string("nul\0x", 5), "nul%00x"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_encode(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace bv::text
