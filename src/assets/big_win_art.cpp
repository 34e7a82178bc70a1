#include "src/assets/big_win_art.h"

#include <string>

#include "src/assets/art_names.h"
#include "src/assets/effects.h"
#include "src/assets/panel_parts.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

// A deep red plate in a gold glow with a chrome rim, and the dark window for the amount.
Surface banner() {
  constexpr float w = kBigWinBannerW, h = kBigWinBannerH, m = 14;
  Surface s{kBigWinBannerW, kBigWinBannerH};
  Mask plate = rasterize(rounded_rect({m, m}, {w - m, h - m}, 28));
  glow(s, plate, 12, hex(0xFFD21A, 0.9f));
  glossy(s, plate, Paint::vertical(m, h - m, {{0, hex(0xD0102A)}, {1, hex(0x4A0010)}}), 3, 0.4f);
  chrome_frame(s, {m, m}, {w - m, h - m}, 28, 5);
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? 60 : w - 60;
    Mask sparkle = rasterize(star({x, 62}, 26, 9, 4));
    glow(s, sparkle, 6, hex(0xFFF6B0, 0.9f));
    fill(s, sparkle, Paint::solid(hex(0xFFFFFF)));
  }
  const Vec2 c{w / 2, h / 2 - kBigWinAmountY};
  const Vec2 half{kBigWinAmountW / 2, kBigWinAmountH / 2};
  chrome_frame(s, {c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}, 12, 3);
  display_window(s, {c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}, 12);
  return s;
}

// The title in gold lettering, larger for the larger wins (all on one size of sprite, so the
// banner shows each in the same place).
Surface title(int size) {
  const float em = 64 + 10.f * size;
  Surface s{kBigWinTitleW, kBigWinTitleH};
  Mask t = text_mask(art::kBigWinTitles[size_t(size)], {kBigWinTitleW / 2.f, kBigWinTitleH / 2.f},
                     {Face::Bold, em, kBigWinTitleW - 20.f});
  glow(s, t, 8, hex(0xFFB01A, 0.8f));
  lettering(s, t,
            Paint::vertical(float(t.box().y0), float(t.box().y1),
                            {{0, hex(0xFFFFFF)}, {0.5f, hex(0xFFE060)}, {1, hex(0xFF9A10)}}),
            hex(0x3A0A00), 4);
  return s;
}

// A gold coin with a raised rim and a star struck in it.
Surface coin() {
  constexpr float r = kCoinSize / 2.f;
  Surface s{kCoinSize, kCoinSize};
  const Vec2 c{r, r};
  Mask body = rasterize(circle(c, r - 2));
  glossy(s, body,
         Paint::radial({r - 6, r - 7}, {r * 1.6f, r * 1.6f},
                       {{0, hex(0xFFF6B0)}, {0.5f, hex(0xFFC21A)}, {1, hex(0x9A6000)}}),
         2, 0.5f);
  fill(s, rasterize(outline(circle(c, r - 7), 1.5f)), Paint::solid(hex(0x8A5000, 0.7f)));
  fill(s, rasterize(star(c, r - 11, (r - 11) * 0.45f, 5)), Paint::solid(hex(0xB07A10)));
  return s;
}

}  // namespace

void add_big_win_art(AtlasBuilder& a) {
  a.add(std::string(art::kBigWinBanner), banner());
  for (int size = 0; size < int(art::kBigWinTitles.size()); ++size)
    a.add(art::big_win_title_sprite(size), title(size));
  a.add(std::string(art::kCoin), coin());
}

}  // namespace bv::game
