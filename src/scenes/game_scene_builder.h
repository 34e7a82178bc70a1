#pragma once
// The parts of the game scene, built in this order by build_game_scene(): the look first
// (reels, meters, panel, pop-ups), then the components, created in the order their start()
// needs (meters and stake before the total, everything before the base game).
#include <array>

#include "engine/core/game_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/basegame/base_data.h"

namespace bv::game {

class GameSceneBuilder {
 public:
  void build();

 private:
  // The look (game_scene_reels.cpp, game_scene_meters.cpp, game_scene_panel.cpp).
  void build_reels();
  void build_line_marks();
  void build_meters();
  void build_panel();
  void build_popups();
  // The behaviour (game_scene.cpp).
  void attach_sounds();
  void attach_cabinet();
  void attach_base_game();

  struct MeterLook {
    GameObject* object = nullptr;
    Label* label = nullptr;
    Sprite* plate = nullptr;
  };
  MeterLook meter(const char* name, const char* caption, Vec3 position, GameObject* parent);

  GameObject* root_ = nullptr;
  GameObject* reels_ = nullptr;
  GameObject* panel2d_ = nullptr;
  TweenPosition* aperture_top_ = nullptr;
  TweenPosition* aperture_bottom_ = nullptr;
  GameObject* red_overlay_ = nullptr;
  MeterLook credit_, bank_, win_, bet_, lines_, total_, free_top_, gc_, credit_val_;
  Label* free_bottom_ = nullptr;
  GameObject* buttons_ = nullptr;  // the panel object every button notifies
  std::array<GameObject*, BaseData::BASEGAMEREELS_COUNT> hold_lamps_{};
  std::array<GameObject*, BaseData::BASEGAMEREELS_COUNT> held_markers_{};
  GameObject* frig_buttons_ = nullptr;
  GameObject* gc_win_ = nullptr;
  Label* gc_base_ = nullptr;
  Label* gc_mult_ = nullptr;
  Label* gc_final_ = nullptr;
  Label* comms_ = nullptr;
  GameObject* finger_ = nullptr;
  GameObject* exit_fullscreen_ = nullptr;
  GameObject* submit_dialog_ = nullptr;
  GameObject* level_bar_ = nullptr;
  GameObject* level_awarded_ = nullptr;
  Label* awarded_level_ = nullptr;
  Label* awarded_text_ = nullptr;
  GameObject* gamble_ = nullptr;
};

// Layout of the reel window, shared by its parts: the reels group and its scale, the x of
// each reel inside it, the symbol pitch of the main and the sixth reel.
namespace reel_layout {
inline constexpr Vec3 kGroup{-70, 60, 0};
inline constexpr float kScale = 0.7f;
inline constexpr float kMainPitch = 165;  // one symbol: the reel machine's steps per symbol
inline constexpr float kGCPitch = 98;
inline constexpr float kReelSpacing = 170;
inline constexpr float kGCReelX = 540;
inline constexpr float kMainTile = 150;
inline constexpr float kGCTile = 90;
float reel_x(int reel);   // inside the group
float shown_x(int reel);  // in layout units
}  // namespace reel_layout

}  // namespace bv::game
