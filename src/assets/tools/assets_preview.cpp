// Draws all the game's art and writes one contact sheet per atlas (DIR/<atlas>.png): every
// sprite at its own size on a checkerboard, its name under it, to be looked at by a person.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "src/assets/art_names.h"
#include "src/assets/cabinet_layout.h"
#include "src/assets/game_art.h"
#include "src/assets/paint.h"
#include "src/assets/png_writer.h"
#include "src/assets/text.h"

using namespace bv;
using namespace bv::game;

namespace {

constexpr int kSheetWidth = 2100, kLabel = 18, kGap = 10;

// Places are worked out before any drawing because a Surface needs its height when it is made.
// Each name must be one the atlas holds, since its frame is used at once; main passes the names
// make_game_art reported.
Surface sheet_for(const std::string& atlas, const std::vector<std::string>& sprites) {
  // Lay out rows first to learn the height.
  struct Place {
    const SpriteFrame* frame;
    std::string name;
    int x, y;
  };
  std::vector<Place> places;
  int x = kGap, y = kGap, row = 0;
  for (const std::string& name : sprites) {
    const SpriteFrame* f = Atlases::find(atlas, name);
    // A cell is at least 90 pixels wide so that a narrow sprite still leaves room for its name: a
    // sprite 30 wide takes 90.
    int w = std::max(f->rect.w, 90), h = f->rect.h + kLabel;
    // With the narrowest cells x goes 10, 110, 210 and so on. The twentieth starts at 1910 and
    // ends inside the 2100 limit; the next would start at 2010 and need 2110, so it opens a new
    // row.
    if (x + w + kGap > kSheetWidth) {
      x = kGap;
      y += row + kGap;
      row = 0;
    }
    places.push_back({f, name, x, y});
    x += w + kGap;
    row = std::max(row, h);
  }
  // y is still the top of the last row here, so that row's height is added now. With no sprites
  // the sheet is just 20 pixels high.
  Surface sheet(kSheetWidth, y + row + kGap);
  for (int py = 0; py < sheet.height(); ++py)
    for (int px = 0; px < sheet.width(); ++px) {
      // Two greys in squares of 12 pixels, so that transparent parts of a sprite show up against
      // the pattern.
      float v = ((px / 12 + py / 12) % 2) ? 0.22f : 0.28f;
      sheet.at(px, py) = {v, v, v, 1};
    }
  for (const Place& p : places) {
    const Image& img = *p.frame->image;
    for (int sy = 0; sy < p.frame->rect.h; ++sy)
      for (int sx = 0; sx < p.frame->rect.w; ++sx) {
        const Rgba& c = img.at(p.frame->rect.x + sx, p.frame->rect.y + sy);
        // The pixel's alpha goes in as the blend amount and the colour itself is opaque, so
        // transparency is counted once.
        sheet.blend_over(p.x + sx, p.y + sy, {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1},
                         c.a / 255.f);
      }
    Mask label = text_mask(
        p.name,
        {p.x + std::max(p.frame->rect.w, 90) / 2.f, p.y + p.frame->rect.h + kLabel / 2.f + 1},
        {Face::Condensed, 13, float(std::max(p.frame->rect.w, 90))});
    fill(sheet, label, Paint::solid({1, 1, 0.8f, 1}));
  }
  return sheet;
}

// Draws a sprite centred on (cx, cy). A missing name is reported and skipped, so the rest of the
// mock is still drawn. Halves round down: a sprite 5 wide covers cx - 2 to cx + 2, one 4 wide cx -
// 2 to cx + 1.
void put(Surface& out, std::string_view atlas, const std::string& sprite, int cx, int cy) {
  const SpriteFrame* f = Atlases::find(atlas, sprite);
  if (!f) {
    std::fprintf(stderr, "missing %s\n", sprite.c_str());
    return;
  }
  for (int sy = 0; sy < f->rect.h; ++sy)
    for (int sx = 0; sx < f->rect.w; ++sx) {
      int x = cx - f->rect.w / 2 + sx, y = cy - f->rect.h / 2 + sy;
      if (!out.contains(x, y)) continue;
      const Rgba& c = f->image->at(f->rect.x + sx, f->rect.y + sy);
      out.blend_over(x, y, {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1}, c.a / 255.f);
    }
}

// The lower glass as a player sees it after a win on line 1 (three cherries), for a look at
// how the pieces fit; the real scene is built by the game.
Surface mock_lower_glass() {
  namespace L = layout;
  Surface out{L::kGlassW, L::kGlassH};
  // Indexed by reel, then by row from the top. Symbol 4 in the middle of the first three reels is
  // the win, and the fourth reel's 6 ends it.
  const int window[5][3] = {{5, 4, 9}, {0, 4, 3}, {12, 4, 7}, {2, 6, 10}, {8, 1, 11}};
  for (int r = 0; r < 5; ++r) {
    const L::Rect& reel = L::kReels[size_t(r)];
    // Layers go from back to front: the reel's back, its symbols, then the shade over them. The
    // glass is painted over all reels after the loop, and boxes, marks and buttons on top of that.
    put(out, "Cabinet", "ReelBack", reel.cx(), reel.cy());
    for (int row = 0; row < 3; ++row) {
      bool won = row == 1 && r < 3;
      std::string name =
          won ? art::symbol_lit_sprite(window[r][row]) : art::symbol_sprite(window[r][row]);
      put(out, "Symbols", name, reel.cx(), reel.y + row * L::kCellH + L::kCellH / 2);
    }
    put(out, "Cabinet", "ReelShade", reel.cx(), reel.cy());
  }
  const L::Rect& gc = L::kGCReel;
  put(out, "Cabinet", "ReelBackGC", gc.cx(), gc.cy());
  put(out, "Cabinet", "ReelShadeGC", gc.cx(), gc.cy());
  put(out, "Cabinet", "LowerGlass", L::kGlassW / 2, L::kGlassH / 2);
  // One and a half cells below the reel top is the centre of the middle row, where the winning
  // symbols are.
  for (int r = 0; r < 3; ++r)
    put(out, "Cabinet", "LineBox", L::kReels[size_t(r)].cx(), L::kReelTop + L::kCellH * 3 / 2);
  for (int line = 1; line <= 20; ++line) {
    L::Rect m = L::line_mark(line);
    put(out, "Cabinet", "Line" + std::to_string(line), m.cx(), m.cy());
  }
  put(out, "Cabinet", "Meter_Win", L::kMeterBankWin.cx(), L::kMeterBankWin.cy());
  for (int r = 0; r < 5; ++r)
    put(out, "Buttons", art::button_off_sprite(art::kButtonAppendix[size_t(20 + r)]),
        L::kReels[size_t(r)].cx(), L::kHoldRowY);
  // lit2 is matched to row2 by position, so the two lists must keep the same order and length.
  const char* row2[] = {"Help", "HighScores", "GetCredit", "Payout", "Bet", "Line", "Gam", "Start"};
  const bool lit2[] = {true, true, false, false, true, true, false, true};
  for (int i = 0; i < 8; ++i) {
    std::string name = lit2[i] ? art::button_lit_sprite(row2[i]) : art::button_off_sprite(row2[i]);
    put(out, "Buttons", name, L::kMainRowX[size_t(i)], L::kMainRowY);
  }
  return out;
}

// The gamble board over the reels: cards covered but one, the ring light on it, a history.
Surface mock_gamble() {
  namespace L = layout;
  Surface out = mock_lower_glass();
  const L::Rect& b = L::kGambleBoard;
  put(out, "Cards", "GambleBoard", b.cx(), b.cy());
  for (int i = 0; i < 12; ++i) {
    // Card positions are stored relative to the board's top left corner, as are the history and
    // win panels below, so the board's origin is added to each.
    int x = b.x + L::kGambleCards[size_t(i)][0], y = b.y + L::kGambleCards[size_t(i)][1];
    put(out, "Cards", art::big_card_sprite(i == 4 ? 4 : art::kCardBack), x, y);
    if (i == 4) put(out, "Cards", "CardLight", x, y);
  }
  const int history[] = {11, 3, 8, 0, 6};
  for (int i = 0; i < 5; ++i)
    put(out, "Cards", art::small_card_sprite(history[i]),
        b.x + L::kHistoryX0 + i * L::kHistoryPitch, b.y + L::kHistoryY);
  const L::Rect& p = L::kGambleWinPanels[1];
  put(out, "Cards", "GambleWinPanel_1", b.x + p.cx(), b.y + p.cy());
  return out;
}

// Needs no reels: the glass goes down first, then the wheel, the bulbs (odd ones lit) and the
// pointer, centred 10 pixels above the wheel's rim.
Surface mock_top_glass() {
  namespace L = layout;
  Surface out{L::kGlassW, L::kGlassH};
  put(out, "Cabinet", "TopGlass", L::kGlassW / 2, L::kGlassH / 2);
  put(out, "Wheel", "Wheel_4oak", L::kWheelCX, L::kWheelCY);
  for (int i = 0; i < L::kBulbs; ++i) {
    const auto [x, y] = L::bulb_centre(i);
    put(out, "Cabinet", i % 2 ? "BulbOn" : "BulbOff", int(x), int(y));
  }
  put(out, "Cabinet", "WheelPointer", L::kWheelCX, L::kWheelCY - L::kWheelRadius - 10);
  return out;
}

bool write_surface(const Surface& s, const std::filesystem::path& out) {
  Image image(s.width(), s.height());
  s.copy_to(image, 0, 0);
  bool ok = write_png(image, out);
  std::printf(ok ? "wrote %s\n" : "cannot write %s\n", out.c_str());
  return ok;
}

}  // namespace

// The art must be made before any sheet or mock, since both look sprites up by name. The first
// image that cannot be written ends the run with exit code 1.
int main(int argc, char** argv) {
  std::filesystem::path dir = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(dir);
  auto start = std::chrono::steady_clock::now();
  ArtStats stats = make_game_art();
  // Taken before any PNG is written, so the time covers the drawing alone.
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d sprites on %d pages, %.1f MB of pixels, drawn in %.0f ms\n", stats.sprites,
              stats.pages, stats.pixel_bytes / 1048576.0, ms);
  std::map<std::string, std::vector<std::string>> by_atlas;
  for (auto& [atlas, sprite] : stats.names) by_atlas[atlas].push_back(sprite);
  for (auto& [atlas, sprites] : by_atlas) {
    if (!write_surface(sheet_for(atlas, sprites), dir / (atlas + ".png"))) return 1;
  }
  if (!write_surface(mock_lower_glass(), dir / "MockLowerGlass.png")) return 1;
  if (!write_surface(mock_gamble(), dir / "MockGamble.png")) return 1;
  return write_surface(mock_top_glass(), dir / "MockTopGlass.png") ? 0 : 1;
}
