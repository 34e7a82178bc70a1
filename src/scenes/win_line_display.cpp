/*
 * Shows the framed line as a chain of rotated rectangles. Each frame late_update asks FramedLine
 * for the line, keeps the answer in framed_ and sizes the marks; draw then works from framed_
 * alone, turns the mark and cells into world points and hands them to stroke_win_line.
 */
#include "src/scenes/win_line_display.h"

#include <cmath>
#include <numbers>

#include "src/assets/cabinet_parts_art.h"
#include "src/assets/surface.h"
#include "src/cabinet/lines.h"

namespace bv::game {
namespace {

bool box_lit(int reel, int row) {
  // A missing Lines or a missing box counts as unlit.
  const auto* box =
      Lines::instance ? Lines::instance->AppatureBoxSprites[reel][row].get() : nullptr;
  return box && box->enabled();
}

}  // namespace

Color WinLineDisplay::glow_colour(Color badge) {
  return with_alpha(badge, kGlowAlpha);
}

Color WinLineDisplay::core_colour(Color badge) {
  return with_alpha(lighten(badge, kCoreLighten), kCoreAlpha);
}

std::optional<int> WinLineDisplay::FramedLine() {
  const int line = Lines::FramedLine;
  // Keeps the index inside winline_offsets; a value outside it means no line is framed.
  if (line < 0 || line >= BaseData::BASEGAMEMAXLINES) return std::nullopt;
  // One lit box is enough, so a win boxed on part of the line still shows the whole line.
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel)
    if (box_lit(reel, BaseData::winline_offsets[line][reel])) return line;
  return std::nullopt;  // unframed with the boxes (a scene without Lines)
}

// After the updates and routines that light the boxes, so the frame draws what they left.
void WinLineDisplay::late_update() {
  framed_ = FramedLine();
  for (int line = 0; line < BaseData::BASEGAMEMAXLINES; ++line) {
    auto* mark = Marks[static_cast<size_t>(line)].get();
    if (!mark) continue;
    // The scale is set anew for each mark, so the former line's mark shrinks back by itself. An
    // empty framed_ equals no index and leaves them at 1.
    const float scale = framed_ == line ? kLitMarkScale : 1;
    mark->transform.local_scale = {scale, scale, 1};
  }
}

void WinLineDisplay::draw(Canvas& canvas) const {
  if (!framed_) return;
  std::array<Vec3, 1 + BaseData::BASEGAMEREELS_COUNT> points;  // the mark, then the cells
  size_t count = 0;
  // Without its mark the stroke starts at the first cell, which is why count is kept apart from
  // the array's size.
  if (auto* mark = Marks[static_cast<size_t>(*framed_)].get())
    points[count++] = mark->world_position();
  const Mat4 to_world = game_object().world_matrix();
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
    const int row = BaseData::winline_offsets[*framed_][reel];
    points[count++] = to_world.transform_point(Cells[static_cast<size_t>(reel)][row]);
  }
  // The vertical scale serves as the unit, so a sideways stretch of the layout does not thicken
  // the stroke. The +1 turns the 0-based index into a line number.
  stroke_win_line(canvas, std::span(points.data(), count), *framed_ + 1,
                  game_object().world_scale().y, alpha);
}

void stroke_win_line(Canvas& canvas, std::span<const Vec3> points, int line, float unit,
                     float alpha) {
  const auto stroke = [&canvas, alpha](Vec3 from, Vec3 to, float width, Color colour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Adding the width puts half of it beyond each end: points 100 apart with width 9 give a
    // rectangle 109 long, 4.5 past either point.
    const float length = std::hypot(dx, dy) + width;  // overlapping ends make round-ish joints
    const float degrees = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>;
    canvas.fill_rect({{(from.x + to.x) / 2, (from.y + to.y) / 2}, {length, width}, degrees},
                     {colour.r, colour.g, colour.b, colour.a * alpha});
  };
  const Color badge = line_colour(line);
  // Starts at 1 because a segment needs the point before it; fewer than two points draw nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    stroke(points[i - 1], points[i], WinLineDisplay::kStroke * 2.2f * unit,
           WinLineDisplay::glow_colour(badge));
    stroke(points[i - 1], points[i], WinLineDisplay::kStroke * unit,
           WinLineDisplay::core_colour(badge));
  }
}

}  // namespace bv::game
