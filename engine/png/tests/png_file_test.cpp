// An RGB file holds its rows behind filter bytes; pixel data of the wrong size is refused.
#include "engine/png/png_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/testing/testing.h"

namespace bv {
namespace {

TEST(PngFileTest, RgbRowsFollowTheirFilterBytes) {
  testing::TempDir dir;
  const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // 2 × 2
  ASSERT_EQ(write_png(dir.path() / "s.png", 2, 2, 3, rgb), "");
  std::ifstream file(dir.path() / "s.png", std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(file)), {});
  // The colour type sits at offset 25: 8 bytes of signature, 4 of length, 4 of type, 4 each for
  // width and height, and 1 for the bit depth.
  EXPECT_EQ(uint8_t(png[25]), 2) << "colour type RGB";
  const size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // The chunk's length is the four bytes before its type, highest first. The casts to uint8_t keep
  // bytes above 127 from turning negative.
  const uint32_t len = (uint8_t(png[idat - 4]) << 24) | (uint8_t(png[idat - 3]) << 16) |
                       (uint8_t(png[idat - 2]) << 8) | uint8_t(png[idat - 1]);
  std::vector<uint8_t> raw(2 * (1 + 6));
  uLongf raw_len = raw.size();
  ASSERT_EQ(
      uncompress(raw.data(), &raw_len, reinterpret_cast<const Bytef*>(png.data() + idat + 4), len),
      Z_OK);
  EXPECT_EQ(raw, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12}));
}

TEST(PngFileTest, WrongShapesAreRefusedWithAReason) {
  testing::TempDir dir;
  // A 2 × 2 RGB image needs 12 bytes, so 11 is one short.
  const std::vector<uint8_t> rgb(11);
  EXPECT_NE(write_png(dir.path() / "a.png", 2, 2, 3, rgb), "");
  EXPECT_NE(write_png(dir.path() / "b.png", 2, 2, 2, rgb), "");
  // Shape and size are valid here, which leaves the missing folder as the reason to fail.
  EXPECT_NE(write_png(dir.path() / "no/such/c.png", 1, 1, 3, std::vector<uint8_t>(3)), "");
}

}  // namespace
}  // namespace bv
