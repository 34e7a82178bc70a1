/*
 * Turns a string into a coverage mask whose ink is centred on a given point, with FreeType drawing
 * the glyphs. text_mask takes a face from the calling thread's cache, lays the lines out around x
 * = 0 with the first baseline at y = 0, and repeats the layout at a smaller size if the ink is too
 * wide. It then moves the glyph bitmaps into place and adds them up in the mask. The pixel size is
 * state kept on the cached face, so each layout sets it before measuring. Without a usable font or
 * any ink the mask is empty.
 */
#include "src/assets/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace bv::game {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

const char* file_of(Face face) {
  switch (face) {
    case Face::Condensed:
      return "DejaVuSansCondensed-Bold.ttf";
    case Face::Serif:
      return "DejaVuSerif-Bold.ttf";
    case Face::Bold:
      break;
  }
  return "DejaVuSans-Bold.ttf";
}

// One FreeType library and set of faces per thread: FreeType objects are not shared.
class FontCache {
 public:
  FontCache() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  // Faces go first: closing the library also frees the faces it still owns.
  ~FontCache() {
    for (FT_Face f : faces_)
      if (f) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
  }
  // Opens a face on first use and keeps it for the thread. The result is null if the bold face
  // cannot be had either; the fallback recurses once at most, as bold has no fallback.
  FT_Face get(Face face) {
    const size_t i = static_cast<size_t>(face);
    FT_Face& slot = faces_[i];
    if (!slot && library_ && !unreadable_[i]) {
      std::string path = std::string(kFontDir) + file_of(face);
      if (FT_New_Face(library_, path.c_str(), 0, &slot) != 0) {
        slot = nullptr;
        // exchange returns the old flag, so when several threads fail together only one of them
        // logs.
        if (!unreadable_[i].exchange(true) && face == Face::Bold)
          Log::warn("Cannot read font " + path);
      }
    }
    // The condensed face comes from the extra package; fall back to the core bold face.
    if (!slot && face != Face::Bold) return get(Face::Bold);
    return slot;
  }

 private:
  FT_Library library_ = nullptr;
  std::array<FT_Face, 3> faces_{};
  // Shared by the threads' caches: a font that cannot be read is tried and logged once, not
  // again on every text.
  static inline std::array<std::atomic<bool>, 3> unreadable_{};
};

FontCache& fonts() {
  thread_local FontCache cache;
  return cache;
}

struct Glyph {
  int x, y;  // top-left of the bitmap, relative to the text origin
  int w, h;
  // A copy, because FreeType reuses its glyph slot on the next load.
  std::vector<uint8_t> pixels;
};

struct Layout {
  std::vector<Glyph> glyphs;
  PixelBox ink;
};

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    // The views point into the caller's text. Empty lines are kept: "A\n" gives "A" and "".
    lines.push_back(text.substr(start, nl == std::string_view::npos ? nl : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Sums the advances at the size currently set on the face, so lay_out must set the size first.
int line_width(FT_Face f, std::string_view line) {
  int pen = 0;
  FT_UInt prev = 0;
  for (unsigned char ch : line) {
    FT_UInt index = FT_Get_Char_Index(f, ch);
    FT_Vector kern{0, 0};
    if (prev) FT_Get_Kerning(f, prev, index, FT_KERNING_DEFAULT, &kern);
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0) continue;
    // FreeType counts in 1/64 pixel here: 640 >> 6 is 10 pixels.
    pen += int((kern.x + f->glyph->advance.x) >> 6);
    prev = index;
  }
  return pen;
}

Layout lay_out(FT_Face f, std::string_view text, float size, float spacing) {
  FT_Set_Pixel_Sizes(f, 0, std::max(1u, unsigned(std::lround(size))));
  Layout out;
  auto lines = lines_of(text);
  for (size_t l = 0; l < lines.size(); ++l) {
    int pen = -line_width(f, lines[l]) / 2;  // each line centred on x = 0
    // Computed from the line number, so rounding does not add up: size 20 and spacing 1.2 put the
    // baselines at 0, 24, 48.
    int baseline = int(std::lround(l * size * spacing));
    FT_UInt prev = 0;
    for (unsigned char ch : lines[l]) {
      FT_UInt index = FT_Get_Char_Index(f, ch);
      FT_Vector kern{0, 0};
      if (prev) FT_Get_Kerning(f, prev, index, FT_KERNING_DEFAULT, &kern);
      pen += int(kern.x >> 6);
      if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) != 0) continue;
      FT_GlyphSlot g = f->glyph;
      Glyph glyph{pen + g->bitmap_left,
                  baseline - g->bitmap_top,
                  int(g->bitmap.width),
                  int(g->bitmap.rows),
                  {}};
      for (int y = 0; y < glyph.h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width, so they are copied one by
        // one.
        const uint8_t* row = g->bitmap.buffer + y * g->bitmap.pitch;
        glyph.pixels.insert(glyph.pixels.end(), row, row + glyph.w);
      }
      // A space has no bitmap: it moves the pen but must not stretch the ink box.
      if (glyph.w > 0 && glyph.h > 0)
        out.ink = united(out.ink, {glyph.x, glyph.y, glyph.x + glyph.w, glyph.y + glyph.h});
      out.glyphs.push_back(std::move(glyph));
      pen += int(g->advance.x >> 6);
      prev = index;
    }
  }
  return out;
}

}  // namespace

Mask text_mask(std::string_view text, Vec2 center, const TextStyle& style) {
  FT_Face f = fonts().get(style.face);
  if (!f) return {};
  Layout layout = lay_out(f, text, style.size, style.line_spacing);
  if (layout.ink.width() > style.max_width) {
    // Ink 100 wide at size 40 with a limit of 50 is laid out again at size 20. This happens once,
    // and the size is rounded to whole pixels, so the result may miss the limit slightly.
    float size = style.size * style.max_width / layout.ink.width();
    layout = lay_out(f, text, size, style.line_spacing);
  }
  if (layout.ink.empty()) return {};
  int dx = int(std::lround(center.x - (layout.ink.x0 + layout.ink.x1) / 2.f));
  int dy = int(std::lround(center.y - (layout.ink.y0 + layout.ink.y1) / 2.f));
  const PixelBox& ink = layout.ink;
  Mask m({ink.x0 + dx, ink.y0 + dy, ink.x1 + dx, ink.y1 + dy});
  for (const Glyph& g : layout.glyphs)
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        float& c = m.cell(g.x + x + dx, g.y + y + dy);
        // Neighbouring glyphs can overlap; their coverage adds up but is capped at 1.
        c = std::min(1.f, c + g.pixels[size_t(y) * g.w + x] / 255.f);
      }
  return m;
}

}  // namespace bv::game
