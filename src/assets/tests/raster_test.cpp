// The raster toolkit and the PNG writer: areas, blur normalisation, text fitting, a PNG that
// zlib reads back.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <numeric>

#include "engine/testing/testing.h"
#include "src/assets/mask.h"
#include "src/assets/png_writer.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

double total(const Mask& m) {
  // The 0.0 start value makes the sum run in double; an integer 0 would cut every partial sum to a
  // whole number.
  return std::accumulate(m.values().begin(), m.values().end(), 0.0);
}

TEST(RasterTest, ShapesCoverTheirArea) {
  EXPECT_NEAR(total(rasterize(circle({50, 50}, 20))), 3.14159 * 400, 4);
  // 40 by 20 pixels with square corners gives 800, the same as the triangle below, 40 * 40 / 2.
  EXPECT_NEAR(total(rasterize(rounded_rect({10, 10}, {50, 30}, 0))), 800, 2);
  EXPECT_NEAR(total(rasterize(polygon({{0, 0}, {40, 0}, {0, 40}}))), 800, 3);
  // A ring of width 4 around a circle of radius 20.
  EXPECT_NEAR(total(rasterize(outline(circle({50, 50}, 20), 4))), 2 * 3.14159 * 20 * 4, 6);
}

TEST(RasterTest, BlurSpreadsButKeepsCoverage) {
  Mask m = rasterize(circle({40, 40}, 10));
  Mask b = blurred(m, 6);
  EXPECT_NEAR(total(b), total(m), total(m) * 0.01);
  EXPECT_LT(b.at(40, 40), 1.f);
  // This pixel is 13 right of the centre, outside the radius of 10, so only the blur can have put
  // coverage there.
  EXPECT_GT(b.at(53, 40), 0.f);
}

TEST(RasterTest, GrownAndShiftedMasks) {
  Mask m = rasterize(circle({40, 40}, 10));
  // Growing by 3 turns radius 10 into 13, hence 169 = 13 * 13.
  EXPECT_NEAR(total(grown(m, 3)), 3.14159 * 169, 30);
  Mask s = shifted(m, 5, -2);
  EXPECT_FLOAT_EQ(s.at(45, 38), m.at(40, 40));
  // Taking a larger disc from a smaller one must stop at zero coverage, not go negative; the other
  // way round leaves the ring, 144 - 100 = 44 times pi.
  EXPECT_NEAR(total(subtracted(m, rasterize(circle({40, 40}, 12)))), 0, 1e-3);
  EXPECT_NEAR(total(subtracted(rasterize(circle({40, 40}, 12)), m)), 3.14159 * 44, 3);
}

TEST(RasterTest, TextIsCentredAndShrinksToFit) {
  Mask t = text_mask("WILD", {100, 50}, {Face::Bold, 40});
  ASSERT_FALSE(t.empty());
  EXPECT_NEAR((t.box().x0 + t.box().x1) / 2.0, 100, 1.5);
  EXPECT_NEAR((t.box().y0 + t.box().y1) / 2.0, 50, 1.5);
  Mask narrow = text_mask("WILD", {100, 50}, {Face::Bold, 40, 50});
  // The limit is 50; two pixels are left for the rounding of the font size.
  EXPECT_LE(narrow.box().width(), 52);
  Mask two = text_mask("HIGH\nSCORES", {100, 50}, {Face::Condensed, 20});
  EXPECT_GT(two.box().height(), 30) << "two lines";
}

TEST(RasterTest, PngReadsBack) {
  Image img(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      img.at(x, y) = {uint8_t(x * 80), uint8_t(y * 200), 7, uint8_t(255 - x)};
  testing::TempDir dir;
  auto path = dir.path() / "t.png";
  ASSERT_TRUE(write_png(img, path));
  std::ifstream f(path, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(f)), {});
  ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The signature takes 8 bytes and the chunk length 4, so the first chunk's type starts at 12 and
  // its width field at 16.
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(uint8_t(png[19]), 3);  // width, low byte
  size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  uint32_t len = (uint8_t(png[idat - 4]) << 24) | (uint8_t(png[idat - 3]) << 16) |
                 (uint8_t(png[idat - 2]) << 8) | uint8_t(png[idat - 1]);
  // Two rows, each a filter byte and three RGBA pixels: 26 bytes, with the second row starting at
  // 13.
  std::vector<uint8_t> raw(2 * (1 + 3 * 4));
  uLongf raw_len = raw.size();
  ASSERT_EQ(
      uncompress(raw.data(), &raw_len, reinterpret_cast<const Bytef*>(png.data() + idat + 4), len),
      Z_OK);
  ASSERT_EQ(raw_len, raw.size());
  EXPECT_EQ(raw[0], 0);                     // filter byte
  EXPECT_EQ(raw[1 + 4 * 2], 160);           // pixel (2, 0) red
  EXPECT_EQ(raw[13 + 1 + 1], 200);          // pixel (0, 1) green
  EXPECT_EQ(raw[13 + 1 + 4 * 2 + 3], 253);  // pixel (2, 1) alpha
}

}  // namespace
}  // namespace bv::game
