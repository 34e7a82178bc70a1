#pragma once
// WinLineDisplay: makes the line that Lines frames plain to see. While a line is framed (a
// winning line being paid, its winning cells boxed, or the cycling display), it draws that line as
// a stroke in the colour of its badge from its mark through the centres of its cells and enlarges
// its mark, so a player can tell which line paid.
#include <array>
#include <optional>
#include <span>

#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/widgets/widget.h"
#include "src/rules/base_data.h"

namespace bv::game {

class WinLineDisplay : public Widget {
 public:
  static constexpr float kLitMarkScale = 1.35f;
  static constexpr float kStroke = 9;  // layout units
  static constexpr float kGlowAlpha = 0.6f, kCoreAlpha = 0.95f, kCoreLighten = 0.35f;
  // The stroke's halo and its centre for a line of badge colour `badge`.
  static Color glow_colour(Color badge);
  static Color core_colour(Color badge);

  // Set in the scene: the marks of lines 1 … 20 and the cell centres of the window (rows 0 …
  // 2 of reels 0 … 4), in this object's local units.
  std::array<Weak<GameObject>, BaseData::BASEGAMEMAXLINES> Marks;
  std::array<std::array<Vec3, 3>, BaseData::BASEGAMEREELS_COUNT> Cells{};

  // The 0-based line framed now, while any of its boxes is lit.
  static std::optional<int> FramedLine();

  static constexpr bool kOnlyShows = true;
  void late_update() override;
  void draw(Canvas& canvas) const override;

 private:
  std::optional<int> framed_;  // this frame's FramedLine()
};

// Line `line` (1 … 20) stroked in its badge's colour through `points` (world units), its halo and
// its centre as the win display draws it; `unit` is one layout unit in world units.
void stroke_win_line(Canvas& canvas, std::span<const Vec3> points, int line, float unit,
                     float alpha);

}  // namespace bv::game
