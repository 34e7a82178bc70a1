// Draws the application icon from the game's own art, the lit red seven on a cabinet-coloured
// tile, and writes it at the desktop's usual sizes: DIR/<N>x<N>/apps/brightvault.png.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "src/assets/paint.h"
#include "src/assets/png_writer.h"
#include "src/assets/shapes.h"
#include "src/assets/symbol_art.h"

using namespace bv;
using namespace bv::game;

namespace {

constexpr int kMaster = 160;  // the symbol's own scale: a reel cell is 140 × 124
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kRedSeven = 0;

Surface draw_master() {
  Surface tile(kMaster, kMaster);
  const float edge = 2, corner = 30;
  Vec2 min{edge, edge}, max{kMaster - edge, kMaster - edge};
  fill(tile, rasterize(rounded_rect(min, max, corner)),
       Paint::vertical(min.y, max.y,
                       {{0, hex(0x5A1230)}, {0.55f, hex(0x2A0818)}, {1, hex(0x12030A)}}));
  fill(tile, rasterize(outline(rounded_rect(min, max, corner), 5)),
       Paint::vertical(min.y, max.y,
                       {{0, hex(0xFFE27A)}, {0.5f, hex(0xC8860A)}, {1, hex(0x7A4A00)}}));
  Surface seven = draw_symbol(kRedSeven, true);
  tile.draw(seven, (kMaster - seven.width()) / 2, (kMaster - seven.height()) / 2);
  return tile;
}

// Bilinear read of premultiplied pixels, clamped at the edges.
Premul sample(const Surface& s, float x, float y) {
  x = std::clamp(x - 0.5f, 0.f, float(s.width() - 1));
  y = std::clamp(y - 0.5f, 0.f, float(s.height() - 1));
  int x0 = int(x), y0 = int(y);
  int x1 = std::min(x0 + 1, s.width() - 1), y1 = std::min(y0 + 1, s.height() - 1);
  float fx = x - x0, fy = y - y0;
  auto lerp = [](const Premul& a, const Premul& b, float t) {
    return Premul{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                  a.a + (b.a - a.a) * t};
  };
  return lerp(lerp(s.at(x0, y0), s.at(x1, y0), fx), lerp(s.at(x0, y1), s.at(x1, y1), fx), fy);
}

// Resized by averaging a grid of bilinear samples per output pixel, enough to shrink
// 10 times without aliasing and to enlarge smoothly.
Surface resized(const Surface& source, int size) {
  constexpr int kGrid = 8;
  Surface out(size, size);
  const float scale = float(source.width()) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Premul sum;
      for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
          Premul p =
              sample(source, (x + (i + 0.5f) / kGrid) * scale, (y + (j + 0.5f) / kGrid) * scale);
          sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
      }
      const float n = kGrid * kGrid;
      out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_icon DIR\n");
    return 2;
  }
  const Surface master = draw_master();
  for (int size : kSizes) {
    const std::string edge = std::to_string(size);
    const auto dir = std::filesystem::path(argv[1]) / (edge + "x" + edge) / "apps";
    std::filesystem::create_directories(dir);
    Image image(size, size);
    resized(master, size).copy_to(image, 0, 0);
    if (!write_png(image, dir / "brightvault.png")) {
      std::fprintf(stderr, "app_icon: cannot write %s\n", (dir / "brightvault.png").c_str());
      return 1;
    }
  }
  return 0;
}
