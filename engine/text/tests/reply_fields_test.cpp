/*
 * Checks the splitter on trailing, adjacent and missing separators, and the number parser at the
 * int32 maximum and on text that is only partly a number.
 */
#include "engine/text/reply_fields.h"

#include <gtest/gtest.h>

namespace bv::text {
namespace {

TEST(ReplyFieldsTest, SplitsAtEverySeparatorKeepingEmptyFields) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(split_fields("a\tb\nc\n", "\t\n"), (V{"a", "b", "c", ""}));
  EXPECT_EQ(split_fields("OK,,1", ","), (V{"OK", "", "1"}));
  EXPECT_EQ(split_fields("", ","), (V{""}));
}

TEST(ReplyFieldsTest, DecimalsAreWholeInt32sOnly) {
  EXPECT_EQ(decimal_int32("2147483647"), 2147483647);
  EXPECT_EQ(decimal_int32("-5"), -5);
  // 2147483648 is one past the int32 maximum.
  for (std::string_view bad : {"", " 5", "5 ", "+5", "5x", "2147483648", "0x10"})
    EXPECT_EQ(decimal_int32(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace bv::text
