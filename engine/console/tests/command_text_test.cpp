/*
 * Runs tables of accepted and refused texts through the word splitter and the two number parsers;
 * no world is needed.
 */
#include "engine/console/command_text.h"

#include <gtest/gtest.h>

namespace bv {
namespace {

using Words = std::vector<std::string>;

TEST(SplitWords, SplitsOnBlanksAndDropsComments) {
  // The row ending in '\r' stands for a script with Windows line ends, whose last word must not
  // keep that character.
  const std::vector<std::pair<std::string, Words>> cases = {
      {"frames 3", {"frames", "3"}},
      {"  tap\tButton_Start  ", {"tap", "Button_Start"}},
      {"touch 10 20\r", {"touch", "10", "20"}},
      {"", {}},
      {"   ", {}},
      {"# a comment", {}},
      {"   # indented comment", {}},
      {"seconds 1.5 # then look", {"seconds", "1.5"}},
      {"press A#1", {"press", "A#1"}},  // '#' inside a word is part of the name
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(split_words(line), words) << line;
}

TEST(ParseCount, AcceptsPlainDigitsUpToTheLimit) {
  EXPECT_EQ(parse_count("0", 10), 0);
  EXPECT_EQ(parse_count("10", 10), 10);
  // Leading zeros are allowed and do not mean octal.
  EXPECT_EQ(parse_count("007", 10), 7);
  // 11 is just over the limit, while the twenty nines do not even fit int64_t.
  for (const char* bad : {"", "11", "-1", "+1", "1.0", "1e3", "3x", " 3", "99999999999999999999"}) {
    EXPECT_FALSE(parse_count(bad, 10)) << bad;
  }
}

TEST(ParseNumber, AcceptsFiniteDecimalsOnly) {
  EXPECT_EQ(parse_number("12"), 12.0);
  EXPECT_EQ(parse_number("-3.5"), -3.5);
  EXPECT_EQ(parse_number("1e3"), 1000.0);
  // "1e999" is well formed but too large for a double, and from_chars takes no plus sign.
  for (const char* bad : {"", "x", "1.5s", "inf", "nan", "1e999", "+"}) {
    EXPECT_FALSE(parse_number(bad)) << bad;
  }
}

}  // namespace
}  // namespace bv
