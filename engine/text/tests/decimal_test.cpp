// Doubles to and from text: the whole text or nothing, and the shortest text that reads back.
#include "engine/text/decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace bv::text {
namespace {

TEST(DecimalTest, ReadsOnlyAWholeDecimalNumber) {
  const struct {
    const char* text;
    // An empty optional marks a text to refuse: "1e" parses as 1 up to the e, so only the
    // whole-text check rejects it.
    std::optional<double> value;
  } cases[] = {
      {"0", 0.0},    {"1.5", 1.5}, {"-2.25", -2.25}, {"1e3", 1000.0}, {".5", 0.5},
      {"", {}},      {"+1", {}},   {" 1", {}},       {"1 ", {}},      {"0x10", {}},
      {"1.5.2", {}}, {"abc", {}},  {"1e", {}},       {"--1", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_double(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecimalTest, TheShortestTextReadsBackAsTheSameNumber) {
  // 1.0 / 3.0 takes 16 digits; min() is the smallest positive normal double, not the most negative
  // one.
  for (double value : {0.0, 1.0, 0.1, 1.5, -2.25, 1e21, 123456.789, 1.0 / 3.0,
                       std::numeric_limits<double>::max(), std::numeric_limits<double>::min()}) {
    std::string text;
    append_shortest(text, value);
    EXPECT_EQ(parse_double(text), value) << text;
  }
  // The text already there must stay, as append_shortest adds to the string.
  std::string text = "x=";
  append_shortest(text, 0.1);
  EXPECT_EQ(text, "x=0.1");
}

}  // namespace
}  // namespace bv::text
