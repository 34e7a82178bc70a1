#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/particle_emitter.h"
#include "src/assets/art_names.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/cell_emitter.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/win_line_display.h"

namespace bv::game {
namespace reel_layout {

Vec3 reel_centre(int reel) {
  return reel < BaseData::BASEGAMEREELS_COUNT ? glass::centre(layout::kReels[size_t(reel)])
                                              : glass::centre(layout::kGCReel);
}

}  // namespace reel_layout

namespace {

namespace L = layout;

// One symbol of a column: the reel machine's steps per symbol.
constexpr float kMainPitch = BaseReels::kMainSteps;
constexpr float kGCPitch = BaseReels::kGCSteps;

constexpr int kBackDepth = 2;
constexpr int kSymbolDepth = 10;
constexpr int kGlowDepth = 12;
constexpr int kShadeDepth = 14;
constexpr int kShutterDepth = 16;
constexpr int kGlassDepth = 20;
constexpr int kTraceDepth = 22;
constexpr int kMarkDepth = 24;
constexpr int kOverlayDepth = 26;

// A sprite of the cabinet atlas at its drawn size.
Sprite& cabinet_sprite(GameObject& object, const std::string& name, int depth) {
  return kit::art(object, art::kCabinetAtlas, name, depth);
}

// The cell highlight's particles: copies of the lit symbol that swell past the cell and fade.
ParticleEmitter& cell_glow(GameObject& object, Vec2 cell) {
  auto& p = object.add_component<ParticleEmitter>();
  p.atlas = std::string(SceneArt::kSymbolsLit);
  p.depth = kGlowDepth;
  p.burst = 1;
  p.rate = 5;
  p.lifetime = 0.7f;
  p.max_particles = 8;
  p.spin_spread = 0;  // the lit symbol stays upright
  p.start_size = cell.x * 0.95f;
  p.end_size = cell.x * 1.35f;
  p.start_color = {1, 1, 1, 0.9f};
  p.end_color = {1, 0.95f, 0.7f, 0};
  return p;
}

// The four window slots of one reel (rows -1 to 2) with the highlight emitters of rows 0 to 2.
// The column is squeezed so that one step of the reel machine is one step of the drawing.
void build_reel(GameObject& root, int reel) {
  const bool gc = reel == BaseData::MAXGAMEREELS_COUNT - 1;
  const float pitch = gc ? kGCPitch : kMainPitch;
  const Vec2 cell{static_cast<float>(gc ? L::kGCCellW : L::kCellW), pitch};
  const float squeeze = (gc ? L::kGCCellH : L::kCellH) / pitch;
  auto& column = kit::node("Reel" + std::to_string(reel), &root, reel_layout::reel_centre(reel));
  column.transform.local_scale = {1, squeeze, 1};
  for (int slot = 0; slot < 4; ++slot) {
    auto& position = kit::node(std::to_string(reel) + "Pos" + std::to_string(slot), &column,
                               {0, (2 - slot) * pitch, 0});
    kit::sprite(position, art::kSymbolsAtlas, art::symbol_sprite(gc ? 14 : 0), cell, kSymbolDepth);
    if (slot == 0) continue;
    auto& glow_object = kit::node("Glow", &position);
    glow_object.add_component<CellEmitter>().Particles = &cell_glow(glow_object, cell);
  }
  const Vec3 centre = reel_layout::reel_centre(reel);
  cabinet_sprite(kit::node("ReelBack" + std::to_string(reel), &root, centre),
                 gc ? "ReelBackGC" : "ReelBack", kBackDepth);
  cabinet_sprite(kit::node("ReelShade" + std::to_string(reel), &root, centre),
                 gc ? "ReelShadeGC" : "ReelShade", kShadeDepth);
}

}  // namespace

void GameSceneBuilder::build_reels() {
  for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) build_reel(*root_, reel);
  cabinet_sprite(kit::node("LowerGlass", root_), "LowerGlass", kGlassDepth);
  build_gc_reel();

  red_overlay_ = &kit::node("RedOverlay", root_,
                            glass::lower((L::kReels[0].x + L::kGCReel.x + L::kGCReel.w) / 2.f,
                                         L::kReelTop + 3 * L::kCellH / 2.f));
  cabinet_sprite(*red_overlay_, "FreeGamesOverlay", kOverlayDepth);
  panel2d_ = &kit::node("Panel2d", root_);
  build_line_marks();
}

// The sixth reel's shutters (closed at the start of their tweens, open at the end, slid under
// the glass) and its line, shown while that reel plays.
void GameSceneBuilder::build_gc_reel() {
  const Vec3 centre = glass::centre(L::kGCReel);
  const float half = L::kGCReel.h / 4.f;
  for (int side : {1, -1}) {
    const Vec3 closed = centre + Vec3{0, side * half, 0};
    const Vec3 open = closed + Vec3{0, side * 2 * half, 0};
    auto& door = kit::node(side > 0 ? "AppatureTop" : "AppatureBot", root_, closed);
    cabinet_sprite(door, "GCShutter", kShutterDepth);
    auto& tween = door.add_component<TweenPosition>(closed, open, 0.5f);
    (side > 0 ? aperture_top_ : aperture_bottom_) = &tween;
  }
  cabinet_sprite(kit::node("Line1G", root_, centre), "Line1G", kMarkDepth);
  cabinet_sprite(kit::node("Line1GPan", root_, glass::lower(L::kGCReel.cx(), L::kGCReel.y - 24.f)),
                 "Line1GPan", kMarkDepth);
}

void GameSceneBuilder::build_line_marks() {
  auto& trace_object = kit::node("WinLine", root_);
  auto& trace = trace_object.add_component<WinLineDisplay>();
  trace.depth = kTraceDepth;
  for (int n = 1; n <= BaseData::BASEGAMEMAXLINES; ++n) {
    const L::Rect mark = L::line_mark(n);
    auto& object = kit::node("Line" + std::to_string(n), root_, glass::centre(mark));
    cabinet_sprite(object, "Line" + std::to_string(n), kMarkDepth);
    trace.Marks[size_t(n - 1)] = &object;
  }
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
    const L::Rect& r = L::kReels[size_t(reel)];
    for (int row = 0; row < 3; ++row)
      trace.Cells[size_t(reel)][size_t(row)] =
          glass::lower(r.cx(), r.y + row * L::kCellH + L::kCellH / 2.f);
  }
}

}  // namespace bv::game
