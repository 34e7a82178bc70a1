#include <string>

#include "src/basegame/cell_emitter.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/plain_art.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace reel_layout {

float reel_x(int reel) {
  return reel < 5 ? (reel - 2) * kReelSpacing : kGCReelX;
}
float shown_x(int reel) {
  return kGroup.x + reel_x(reel) * kScale;
}

}  // namespace reel_layout

namespace {

using namespace reel_layout;

constexpr Color kCabinet{0.16f, 0.1f, 0.28f, 1};
constexpr Color kWindow{0.04f, 0.03f, 0.06f, 1};
constexpr Color kGold{0.75f, 0.58f, 0.18f, 1};
constexpr Color kAperture{0.35f, 0.3f, 0.4f, 1};
constexpr int kSymbolDepth = 10;
constexpr int kGlowDepth = 12;
constexpr int kApertureDepth = 15;
constexpr int kMaskDepth = 20;

// The four window slots of one reel (rows -1 to 2) with the highlight emitters of rows 0 to 2.
void build_reel(GameObject& group, int reel) {
  const bool gc = reel == 5;
  const float pitch = gc ? kGCPitch : kMainPitch;
  const float tile = gc ? kGCTile : kMainTile;
  auto& column = kit::node("Reel" + std::to_string(reel), &group, {reel_x(reel), 0, 0});
  for (int slot = 0; slot < 4; ++slot) {
    auto& cell = kit::node(std::to_string(reel) + "Pos" + std::to_string(slot), &column,
                           {0, (2 - slot) * pitch, 0});
    kit::sprite(cell, PlainArt::kSymbols, PlainArt::symbol_sprite(gc ? 14 : 0), {tile, tile},
                kSymbolDepth);
    if (slot == 0) continue;
    auto& glow_object = kit::node("Glow", &cell);
    auto& glow = kit::sprite(glow_object, PlainArt::kSymbolsHL, "", {tile, tile}, kGlowDepth);
    glow.visible = false;
    glow_object.add_component<CellEmitter>().Glow = &glow;
  }
}

// Cabinet-coloured frames above and below the window hide the symbol entering and leaving.
void build_masks(GameObject& group) {
  const float main_half = 1.5f * kMainPitch;
  const float gc_half = 1.5f * kGCPitch;
  const float reach = 2.6f * kMainPitch;
  for (int side : {1, -1}) {
    const char* suffix = side > 0 ? "Top" : "Bottom";
    auto& frame = kit::node(std::string("ReelMask") + suffix, &group,
                            {100, side * (main_half + reach) / 2, 0});
    kit::panel(frame, {1100, reach - main_half}, kMaskDepth, kCabinet);
    auto& gc_frame = kit::node(std::string("Reel6Mask") + suffix, &group,
                               {kGCReelX, side * (gc_half + main_half) / 2, 0});
    kit::panel(gc_frame, {kMainTile + 40, main_half - gc_half}, kMaskDepth, kCabinet);
  }
}

}  // namespace

void GameSceneBuilder::build_reels() {
  auto& background = kit::node("Cabinet", root_);
  kit::panel(background, {1024, 768}, 0, kCabinet);

  reels_ = &kit::node("Reels", root_, kGroup);
  reels_->transform.local_scale = {kScale, kScale, 1};
  kit::panel(kit::node("ReelWindow", reels_), {5 * kReelSpacing, 3 * kMainPitch}, 5, kWindow);
  kit::panel(kit::node("Reel6Window", reels_, {kGCReelX, 0, 0}), {kMainTile + 20, 3 * kGCPitch}, 5,
             kWindow);
  for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) build_reel(*reels_, reel);
  build_masks(*reels_);

  // The sixth reel's surround and its line, shown while that reel plays.
  kit::panel(kit::node("Line1GPan", reels_, {kGCReelX, 0, 0}), {kMainTile + 36, 3 * kGCPitch + 16},
             4, kGold);
  kit::panel(kit::node("Line1G", reels_, {kGCReelX, 0, 0}), {kMainTile + 20, 6}, 16,
             {0.9f, 0.15f, 0.15f, 1});

  // The aperture over the sixth reel: closed at the start of its tween, open at the end.
  const float half = 1.5f * kGCPitch / 2;
  for (int side : {1, -1}) {
    auto& door =
        kit::node(side > 0 ? "AppatureTop" : "AppatureBot", reels_, {kGCReelX, side * half, 0});
    kit::panel(door, {kMainTile + 20, 1.5f * kGCPitch}, kApertureDepth, kAperture);
    auto& tween = door.add_component<TweenPosition>(
        door.transform.local_position, Vec3{kGCReelX, side * (half + 1.5f * kGCPitch), 0}, 0.5f);
    (side > 0 ? aperture_top_ : aperture_bottom_) = &tween;
  }

  red_overlay_ = &kit::node("RedOverlay", reels_);
  kit::panel(*red_overlay_, {5 * kReelSpacing, 3 * kMainPitch}, 25, {0.9f, 0.05f, 0.05f, 0.25f});
  panel2d_ = &kit::node("Panel2d", reels_);
  build_line_marks();
}

void GameSceneBuilder::build_line_marks() {
  for (int n = 1; n <= BaseData::BASEGAMEMAXLINES; ++n) {
    const int column = (n - 1) / 10;
    const float y = 215 - ((n - 1) % 10) * 31.f;
    auto& mark = kit::node("Line" + std::to_string(n), root_, {-385.f - column * 40, y, 0});
    const float hue = (n - 1) * 18.f / 360.f;
    kit::panel(mark, {34, 26}, 30, {0.4f + 0.6f * hue, 0.9f - 0.5f * hue, 0.3f + 0.4f * hue, 1});
    kit::label(mark, std::to_string(n), {34, 26}, 18, 31, {0, 0, 0, 1});
  }
}

}  // namespace bv::game
