// The drawn art: every sprite the game looks up exists at a sane size, lit versions differ
// from plain ones, and the atlas pages hold their sprites without overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/widgets/image.h"
#include "src/assets/art_names.h"
#include "src/assets/cabinet_layout.h"
#include "src/assets/game_art.h"

namespace bv::game {
namespace {

class ArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { stats_ = make_game_art(); }
  static const ArtStats& stats() { return stats_; }

  static const SpriteFrame& frame(std::string_view atlas, const std::string& sprite) {
    const SpriteFrame* f = Atlases::find(atlas, sprite);
    if (!f) ADD_FAILURE() << "missing " << atlas << "/" << sprite;
    static const SpriteFrame none{std::make_shared<Image>(1, 1), {0, 0, 1, 1}};
    return f ? *f : none;
  }

  // Share of pixels whose colour differs noticeably between two same-sized sprites.
  static double difference(const SpriteFrame& a, const SpriteFrame& b) {
    int differ = 0;
    for (int y = 0; y < a.rect.h; ++y)
      for (int x = 0; x < a.rect.w; ++x) {
        const Rgba& p = a.image->at(a.rect.x + x, a.rect.y + y);
        const Rgba& q = b.image->at(b.rect.x + x, b.rect.y + y);
        int d =
            std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
        differ += d > 30;
      }
    return double(differ) / (a.rect.w * a.rect.h);
  }

  // The energy of the picture's changes from each pixel to the one below it (squared, so a
  // sharp edge counts far more than the same change spread over a smooth ramp): high for edges
  // across the reel's travel, low once smeared along it.
  static double vertical_edges(const SpriteFrame& f) {
    double sum = 0;
    for (int y = 1; y < f.rect.h; ++y)
      for (int x = 0; x < f.rect.w; ++x) {
        // Premultiplied, so the colour of a nearly clear pixel counts as little as it shows.
        const Rgba& p = f.image->at(f.rect.x + x, f.rect.y + y);
        const Rgba& q = f.image->at(f.rect.x + x, f.rect.y + y - 1);
        const double da = p.a - q.a, dr = (p.r * p.a - q.r * q.a) / 255.0,
                     dg = (p.g * p.a - q.g * q.a) / 255.0;
        sum += da * da + dr * dr + dg * dg;
      }
    return sum;
  }

  static double mean_brightness(const SpriteFrame& f) {
    double sum = 0;
    for (int y = 0; y < f.rect.h; ++y)
      for (int x = 0; x < f.rect.w; ++x) {
        const Rgba& p = f.image->at(f.rect.x + x, f.rect.y + y);
        sum += (p.r + p.g + p.b) / 3.0 * p.a / 255.0;
      }
    return sum / (f.rect.w * f.rect.h);
  }

 private:
  static inline ArtStats stats_;
};

TEST_F(ArtTest, SymbolsExistPlainLitAndBlurredAtCellSize) {
  for (int i = 0; i < art::kSymbolCount; ++i) {
    const SpriteFrame& plain = frame(art::kSymbolsAtlas, art::symbol_sprite(i));
    const SpriteFrame& lit = frame(art::kSymbolsAtlas, art::symbol_lit_sprite(i));
    const SpriteFrame& blur = frame(art::kSymbolsAtlas, art::symbol_blur_sprite(i));
    EXPECT_EQ(plain.rect.w, layout::kCellW) << i;
    EXPECT_EQ(plain.rect.h, layout::kCellH) << i;
    for (const SpriteFrame* other : {&lit, &blur}) {
      EXPECT_EQ(other->rect.w, plain.rect.w) << i;
      EXPECT_EQ(other->rect.h, plain.rect.h) << i;
    }
    if (vertical_edges(plain) > 0) {  // the blank may have nothing to smear
      EXPECT_LT(vertical_edges(blur), vertical_edges(plain) / 10)
          << "the blur strip of " << art::symbol_sprite(i) << " must be smeared along the reel";
    }
    EXPECT_GT(difference(plain, lit), 0.3)
        << "the lit " << art::symbol_sprite(i) << " must stand out";
    EXPECT_GT(mean_brightness(lit), mean_brightness(plain)) << i;
  }
}

TEST_F(ArtTest, EveryButtonHasOffAndLitArtworkOfOneSize) {
  std::vector<std::string_view> appendices(art::kButtonAppendix.begin(),
                                           art::kButtonAppendix.end());
  appendices.push_back(art::kGambleAppendix);
  appendices.push_back(art::kCollectAppendix);
  appendices.push_back(art::kOptionsAppendix);
  for (std::string_view a : appendices) {
    const SpriteFrame& off = frame(art::kButtonsAtlas, art::button_off_sprite(a));
    const SpriteFrame& lit = frame(art::kButtonsAtlas, art::button_lit_sprite(a));
    EXPECT_GE(off.rect.w, 60) << a;
    EXPECT_GE(off.rect.h, 40) << a;
    EXPECT_EQ(off.rect.w, lit.rect.w) << a;
    EXPECT_EQ(off.rect.h, lit.rect.h) << a;
    EXPECT_GT(mean_brightness(lit), mean_brightness(off) * 1.3) << a << " lit must look lit";
  }
  EXPECT_NE(art::button_off_sprite("06"), art::button_off_sprite(art::kGambleAppendix));
}

TEST_F(ArtTest, CardsCoverTheRingTheBackAndTheHistory) {
  for (int i = 0; i <= art::kCardBack; ++i) {
    const SpriteFrame& big = frame(art::kCardsAtlas, art::big_card_sprite(i));
    EXPECT_EQ(big.rect.w, layout::kBigCardW);
    EXPECT_EQ(big.rect.h, layout::kBigCardH);
  }
  for (int i = 0; i < art::kCardFaces; ++i) {
    const SpriteFrame& small = frame(art::kCardsAtlas, art::small_card_sprite(i));
    EXPECT_EQ(small.rect.w, layout::kSmallCardW);
  }
  EXPECT_EQ(Atlases::find(art::kCardsAtlas, art::small_card_sprite(art::kCardFaces)), nullptr);
}

// The rules pay red on even positions: those faces must carry red ink, the odd ones none.
TEST_F(ArtTest, EvenCardsAreRedAndOddCardsBlack) {
  for (int i = 0; i < art::kCardFaces; ++i) {
    const SpriteFrame& f = frame(art::kCardsAtlas, art::small_card_sprite(i));
    int red = 0;
    for (int y = 0; y < f.rect.h; ++y)
      for (int x = 0; x < f.rect.w; ++x) {
        const Rgba& p = f.image->at(f.rect.x + x, f.rect.y + y);
        red += p.r > 150 && p.g < 90 && p.b < 90;
      }
    if (i % 2 == 0)
      EXPECT_GT(red, 40) << i;
    else
      EXPECT_EQ(red, 0) << i;
  }
}

TEST_F(ArtTest, CabinetPiecesExist) {
  const std::pair<std::string_view, std::string> named[] = {
      {art::kCabinetAtlas, "LowerGlass"},   {art::kCabinetAtlas, "TopGlass"},
      {art::kCabinetAtlas, "LineBox"},      {art::kCabinetAtlas, "Line1G"},
      {art::kCabinetAtlas, "Line1GPan"},    {art::kCabinetAtlas, "ReelBack"},
      {art::kCabinetAtlas, "Meter_Bank"},   {art::kCabinetAtlas, "Meter_Win"},
      {art::kCabinetAtlas, "BannerScroll"}, {art::kCabinetAtlas, "GCWinPanel"},
      {art::kCabinetAtlas, "BulbOn"},       {art::kCabinetAtlas, "BulbOff"},
      {art::kCardsAtlas, "GambleBoard"},    {art::kCardsAtlas, "GambleWinPanel_4"},
      {art::kCardsAtlas, "CardLight"},      {art::kWheelAtlas, "Wheel_3oak"},
      {art::kWheelAtlas, "Wheel_4oak"},     {art::kWheelAtlas, "Wheel_5oak"}};
  for (const auto& [atlas, sprite] : named) {
    const SpriteFrame& f = frame(atlas, sprite);
    EXPECT_GE(f.rect.w, 20) << sprite;
    EXPECT_GE(f.rect.h, 20) << sprite;
  }
  for (int line = 1; line <= 20; ++line) frame(art::kCabinetAtlas, "Line" + std::to_string(line));
  EXPECT_EQ(frame(art::kCabinetAtlas, "LowerGlass").rect.w, layout::kGlassW);
  EXPECT_EQ(frame(art::kCardsAtlas, "GambleBoard").rect.w, layout::kGambleBoard.w);
}

// The reels are seen through holes in the lower glass and hidden by it everywhere else.
TEST_F(ArtTest, LowerGlassIsOpenOverTheReelsOnly) {
  const SpriteFrame& glass = frame(art::kCabinetAtlas, "LowerGlass");
  auto alpha = [&](int x, int y) { return glass.image->at(glass.rect.x + x, glass.rect.y + y).a; };
  for (const layout::Rect& r : layout::kReels) {
    EXPECT_EQ(alpha(r.cx(), r.cy()), 0);
    EXPECT_EQ(alpha(r.cx(), r.y - 20), 255) << "above the window";
    EXPECT_EQ(alpha(r.cx(), r.y + r.h + 20), 255) << "below the window";
  }
  EXPECT_EQ(alpha(layout::kGCReel.cx(), layout::kGCReel.cy()), 0);
}

// The wheel stops with segment s under the pointer when turned to 360 - 22.5 s degrees, so
// the face must print segment s 22.5 s degrees anticlockwise from the top: check the pots.
TEST_F(ArtTest, WheelFacesPrintThePotsWhereTheGameStopsForThem) {
  const struct {
    int segment;
    int channel;  // 1 green, 2 blue: the colour that dominates
  } pots[] = {{9, 1}, {13, 2}, {5, 2}};
  for (const char* name : {"Wheel_3oak", "Wheel_5oak"}) {
    const SpriteFrame& f = frame(art::kWheelAtlas, name);
    float c = f.rect.w / 2.f, r = layout::kWheelRadius * 0.93f;
    for (const auto& pot : pots) {
      float a = 22.5f * pot.segment * 3.14159265f / 180;
      int x = int(c - r * std::sin(a)), y = int(c - r * std::cos(a));
      const Rgba& p = f.image->at(f.rect.x + x, f.rect.y + y);
      int channels[3] = {p.r, p.g, p.b};
      EXPECT_GT(channels[pot.channel], channels[0] + 30) << name << " segment " << pot.segment;
    }
  }
}

TEST_F(ArtTest, PagesHoldTheirSpritesWithoutOverlap) {
  std::map<const Image*, std::vector<PixelRect>> by_page;
  for (const auto& [atlas, sprite] : stats().names) {
    const SpriteFrame& f = frame(atlas, sprite);
    ASSERT_LE(f.rect.x + f.rect.w, f.image->width()) << sprite;
    ASSERT_LE(f.rect.y + f.rect.h, f.image->height()) << sprite;
    by_page[f.image.get()].push_back(f.rect);
  }
  for (const auto& [page, rects] : by_page)
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const PixelRect &a = rects[i], &b = rects[j];
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << "overlap on a page";
      }
  EXPECT_EQ(size_t(stats().sprites), stats().names.size());
}

}  // namespace
}  // namespace bv::game
