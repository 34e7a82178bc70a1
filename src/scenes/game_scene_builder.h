#pragma once
// The parts of the game scene, built in this order by build_game_scene(): the look first
// (both glasses, reels, meters, panel, pop-ups), then the components, created in the order
// their start() needs (meters and stake before the total, everything before the base game).
// The lower glass fills the 1024 × 768 layout round the origin; the top glass sits one view
// above it, and the sliding glass moves the camera between the two.
#include <array>

#include "engine/core/game_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_emitter.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/assets/cabinet_layout.h"
#include "src/rules/base_data.h"

namespace bv::game {

class GameSceneBuilder {
 public:
  void build();

 private:
  // The look (game_scene_reels.cpp, game_scene_top.cpp, game_scene_meters.cpp,
  // game_scene_panel.cpp).
  void build_reels();
  void build_gc_reel();
  void build_line_marks();
  void build_top_glass();
  void build_meters();
  void build_session_meter(GameObject& parent);
  void build_panel();
  void build_popups();
  // The behaviour (game_scene.cpp).
  void attach_sounds();
  void attach_cabinet();
  void attach_top_game();
  void attach_base_game();
  void attach_glass();

  struct MeterLook {
    GameObject* object = nullptr;
    Label* label = nullptr;
    Sprite* plate = nullptr;  // only the bank and the win meter have their own
  };
  MeterLook meter(const char* name, const layout::Rect& frame, GameObject& parent);

  GameObject* root_ = nullptr;
  GameObject* panel2d_ = nullptr;
  TweenPosition* aperture_top_ = nullptr;
  TweenPosition* aperture_bottom_ = nullptr;
  GameObject* red_overlay_ = nullptr;
  MeterLook credit_, bank_, win_, bet_, lines_, total_, free_top_, gc_, credit_val_;
  Label* free_bottom_ = nullptr;
  GameObject* buttons_ = nullptr;  // the panel object every button notifies
  GameObject* base_dash_ = nullptr;
  std::array<GameObject*, BaseData::BASEGAMEREELS_COUNT> hold_lamps_{};
  std::array<GameObject*, BaseData::BASEGAMEREELS_COUNT> held_markers_{};
  GameObject* frig_buttons_ = nullptr;
  GameObject* gc_win_ = nullptr;
  Label* gc_base_ = nullptr;
  Label* gc_mult_ = nullptr;
  Label* gc_final_ = nullptr;
  ParticleEmitter* gc_cherries_ = nullptr;
  Label* comms_ = nullptr;
  GameObject* finger_ = nullptr;
  GameObject* exit_fullscreen_ = nullptr;
  GameObject* submit_dialog_ = nullptr;
  GameObject* level_bar_ = nullptr;
  GameObject* level_awarded_ = nullptr;
  Label* awarded_level_ = nullptr;
  Label* awarded_text_ = nullptr;
  GameObject* gamble_ = nullptr;
  GameObject* wheel_ = nullptr;
  GameObject* wifi_ = nullptr;
};

// Places on the drawn glasses (cabinet_layout.h: origin top left, y down) in the root's units
// (origin at the lower glass's centre, y up).
namespace glass {
inline constexpr float kTopGlassRise = layout::kGlassH;  // the top glass sits one view up
constexpr Vec3 lower(float x, float y) {
  return {x - layout::kGlassW / 2.f, layout::kGlassH / 2.f - y, 0};
}
constexpr Vec3 upper(float x, float y) {
  return {x - layout::kGlassW / 2.f, layout::kGlassH / 2.f - y + kTopGlassRise, 0};
}
constexpr Vec3 centre(const layout::Rect& r) {
  return lower(r.x + r.w / 2.f, r.y + r.h / 2.f);
}
constexpr Vec2 size(const layout::Rect& r) {
  return {static_cast<float>(r.w), static_cast<float>(r.h)};
}
}  // namespace glass

// The reel window, shared by its parts: each reel's column is scaled so that the reel machine's
// steps per symbol span one drawn cell.
namespace reel_layout {
// The centre of the five main reels' window.
inline constexpr Vec3 kGroup =
    glass::lower((layout::kReels[0].x + layout::kReels[4].x + layout::kReels[4].w) / 2.f,
                 layout::kReelTop + 3 * layout::kCellH / 2.f);
// The centre of reel 0 … 5 in the root's units.
Vec3 reel_centre(int reel);
}  // namespace reel_layout

}  // namespace bv::game
