// Packing: every sprite lands on a page with its own pixels, and a run that never draws keeps
// the same layout without any pixels.
#include "src/assets/atlas_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/image.h"

namespace bv::game {
namespace {

// A sprite filled with one opaque grey level, so each can be told apart on the page.
Surface flat(int w, int h, float level) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.at(x, y) = {level, level, level, 1};
  return s;
}

// Enough tall sprites to spill onto a second page, and small ones between them.
void add_sprites(AtlasBuilder& b) {
  for (int i = 0; i < 12; ++i) b.add("tall" + std::to_string(i), flat(600, 700, i / 20.f));
  for (int i = 0; i < 5; ++i) b.add("small" + std::to_string(i), flat(30, 20, 0.7f + i / 20.f));
}

class AtlasBuilderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Atlases::clear();
    Atlases::set_pixels_wanted(true);
  }
};

TEST_F(AtlasBuilderTest, SpritesKeepTheirPixelsAcrossPages) {
  AtlasBuilder b("Test");
  add_sprites(b);
  AtlasStats stats = b.publish();
  EXPECT_EQ(stats.sprites, 17);
  EXPECT_GE(stats.pages, 2);
  for (int i = 0; i < 12; ++i) {
    const SpriteFrame* f = Atlases::find("Test", "tall" + std::to_string(i));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->image->has_pixels());
    const Rgba& corner = f->image->at(f->rect.x + f->rect.w - 1, f->rect.y + f->rect.h - 1);
    EXPECT_NEAR(corner.r, i / 20.f * 255, 1) << i;
    EXPECT_EQ(corner.a, 255);
  }
}

TEST_F(AtlasBuilderTest, WithoutPixelsTheLayoutIsTheSame) {
  AtlasBuilder drawn("Test");
  add_sprites(drawn);
  drawn.publish();
  std::vector<PixelRect> rects;
  for (int i = 0; i < 5; ++i)
    rects.push_back(Atlases::find("Test", "small" + std::to_string(i))->rect);
  Atlases::clear();

  Atlases::set_pixels_wanted(false);
  AtlasBuilder outlined("Test");
  add_sprites(outlined);
  AtlasStats stats = outlined.publish();
  EXPECT_EQ(stats.sprites, 17);
  for (int i = 0; i < 5; ++i) {
    const SpriteFrame* f = Atlases::find("Test", "small" + std::to_string(i));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->image->has_pixels());
    EXPECT_GT(f->image->width(), 0);
    EXPECT_EQ(f->rect.x, rects[i].x);
    EXPECT_EQ(f->rect.y, rects[i].y);
    EXPECT_EQ(f->rect.w, 30);
    EXPECT_EQ(f->rect.h, 20);
  }
}

}  // namespace
}  // namespace bv::game
