// The ASCII form digests are taken over, and the repair of invalid UTF-8.
#include "engine/text/text_encoding.h"

#include <gtest/gtest.h>

namespace bv::text {
namespace {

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
    SCOPED_TRACE(c.text);
    EXPECT_EQ(to_ascii(c.text), c.ascii);
    EXPECT_EQ(valid_utf8(c.text), c.repaired);
  }
}

}  // namespace
}  // namespace bv::text
