// Packing: every sprite lands on a page with its own pixels, also when packed in steps, and a
// run that never draws keeps the same layout without any pixels.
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

TEST_F(AtlasBuilderTest, SpritesAddedAfterAPackArePublishedWithTheRest) {
  struct Sprite {
    std::string name;
    int w, h;
    float level;
  };
  const std::vector<Sprite> sprites = {
      {"first", 40, 30, 0.2f}, {"second", 50, 20, 0.4f}, {"third", 10, 10, 0.6f}};
  AtlasBuilder b("Test");
  // Packed after each of the first two; the last is left for publish to pack.
  for (size_t i = 0; i < sprites.size(); ++i) {
    b.add(sprites[i].name, flat(sprites[i].w, sprites[i].h, sprites[i].level));
    if (i + 1 < sprites.size()) b.pack();
  }
  AtlasStats stats = b.publish();
  EXPECT_EQ(stats.sprites, 3);
  EXPECT_EQ(stats.names, (std::vector<std::string>{"first", "second", "third"}));
  for (const Sprite& s : sprites) {
    const SpriteFrame* f = Atlases::find("Test", s.name);
    ASSERT_NE(f, nullptr) << s.name;
    EXPECT_EQ(f->rect.w, s.w);
    EXPECT_EQ(f->rect.h, s.h);
    EXPECT_NEAR(f->image->at(f->rect.x, f->rect.y).r, s.level * 255, 1) << s.name;
  }
  EXPECT_EQ(b.publish().sprites, 0);  // all of it went out the first time
}

}  // namespace
}  // namespace bv::game
