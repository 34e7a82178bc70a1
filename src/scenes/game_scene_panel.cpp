#include <array>
#include <initializer_list>
#include <string>

#include "src/basegame/base_reels.h"
#include "src/cabinet/game_button.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/plain_art.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

using reel_layout::shown_x;

constexpr int kButtonDepth = 40;
constexpr Vec2 kMainButton{112, 56};

// A panel button: lamp sprite, collider, toolkit button and GameButton telling `notify`.
void panel_button(Button id, GameObject& parent, Vec3 position, Vec2 size, GameObject& notify) {
  auto& object = kit::node("Button_" + std::string(button_name(id)), &parent, position);
  const std::string appendix = PlainArt::button_appendix(button_index(id));
  auto& lamp =
      kit::sprite(object, PlainArt::kButtons, "ButtonsOff_" + appendix, size, kButtonDepth);
  kit::pressable(object, size);
  auto& button = object.add_component<GameButton>();
  button.target = &lamp;
  button.OffSprite = "ButtonsOff_" + appendix;
  button.LitSprite = "ButtonsLit_" + appendix;
  button.ButtonID = id;
  button.Notify = &notify;
}

void row(std::initializer_list<Button> ids, GameObject& dash, float y, Vec2 size, float spacing,
         GameObject& notify) {
  float x = -static_cast<float>(ids.size() - 1) * spacing / 2;
  for (Button id : ids) {
    panel_button(id, dash, {x, y, 0}, size, notify);
    x += spacing;
  }
}

// The developer test placement: three small buttons above each reel step it back, clear it or
// step it forward; their names start with the reel number.
GameObject& frig_buttons(GameObject& root) {
  auto& group = kit::node("FrigReels", &root);
  constexpr std::array<const char*, 3> kMethods{"OnFrigTOP", "OnFrigMID", "OnFrigBOT"};
  constexpr std::array<const char*, 3> kNames{"FrigTop", "FrigMid", "FrigBot"};
  for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) {
    for (int row = 0; row < 3; ++row) {
      auto& object = kit::node(std::to_string(reel) + kNames[row], &group,
                               {shown_x(reel) - 30 + row * 30.f, 250, 0});
      kit::panel(object, {26, 18}, 45, {0.2f + 0.3f * row, 0.8f, 0.4f, 1});
      kit::pressable(object, {26, 18});
      auto& control = object.add_component<UIButtonEx>();
      control.Method = kMethods[row];
      control.ParamVals.emplace_back();
      control.ParamVals[0].SetValue(DataTypes::SceneObject, &object);
    }
  }
  return group;
}

}  // namespace

void GameSceneBuilder::build_panel() {
  buttons_ = &kit::node("Buttons", root_);
  auto& notify = *buttons_;
  auto& base = kit::node("Dash_BaseGame", root_);
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
    const float x = shown_x(reel);
    const auto hold = static_cast<Button>(button_index(Button::Hold1) + reel);
    const auto nudge = static_cast<Button>(button_index(Button::Nudge1) + reel);
    panel_button(hold, base, {x, -170, 0}, {104, 44}, notify);
    panel_button(nudge, base, {x, -218, 0}, {104, 36}, notify);

    // The flashing lamp that offers a hold slides up into place; the marker sits on the reel.
    auto& lamp = kit::node("HoldLamp" + std::to_string(reel + 1), root_, {x, -130, 0});
    kit::sprite(lamp, PlainArt::kButtons, "ButtonsLit_Hold1", {84, 28}, 41);
    lamp.add_component<TweenPosition>(Vec3{x, -150, 0}, Vec3{x, -130, 0}, 0.3f);
    hold_lamps_[reel] = &lamp;
    auto& held = kit::node("Held" + std::to_string(reel + 1), root_, {x, -95, 0});
    kit::panel(held, {90, 28}, 41, {0.85f, 0.1f, 0.1f, 0.9f});
    kit::label(held, "HELD", {90, 28}, 22, 42);
    held_markers_[reel] = &held;
  }
  row({Button::GetCredit, Button::Help, Button::HighScores, Button::Payout, Button::Line,
       Button::Bet, Button::AutoStart, Button::Start},
      base, -285, kMainButton, 122, notify);
  row({Button::GamA, Button::GamJQKA, Button::GamKA, Button::GamBlack, Button::GamRed,
       Button::GamCollect, Button::Spin},
      base, -350, {112, 48}, 122, notify);

  auto& gems = kit::node("Dash_GemTakeIt", root_);
  panel_button(Button::TakeIt, gems, {0, -285, 0}, {160, 56}, notify);
  auto& knockouts = kit::node("Dash_Knockouts", root_);
  panel_button(Button::LeaveIt, knockouts, {-100, -285, 0}, {160, 56}, notify);
  panel_button(Button::KOTakeIt, knockouts, {100, -285, 0}, {160, 56}, notify);

  frig_buttons_ = &frig_buttons(*root_);
}

void GameSceneBuilder::build_popups() {
  constexpr int kPopup = 60;
  gc_win_ = &kit::node("GCWinPanel", root_, reel_layout::kGroup);
  kit::panel(*gc_win_, {420, 230}, kPopup, {0.1f, 0.05f, 0.2f, 0.95f});
  gc_base_ = &kit::label(kit::node("BaseWin", gc_win_, {0, 70, 0}), "", {400, 50}, 40, kPopup + 1);
  gc_mult_ = &kit::label(kit::node("MultWin", gc_win_, {0, 10, 0}), "", {400, 50}, 40, kPopup + 1);
  gc_final_ = &kit::label(kit::node("FinalWin", gc_win_, {0, -60, 0}), "", {400, 60}, 54,
                          kPopup + 1, {1, 0.85f, 0.2f, 1});

  finger_ = &kit::node("FingerHelper", root_, {427, -240, 0});
  kit::label(*finger_, "PRESS START", {160, 26}, 20, 70, {1, 1, 0.4f, 1});

  exit_fullscreen_ = &kit::node("ExitFSButton", root_, {490, 358, 0});
  kit::panel(*exit_fullscreen_, {36, 30}, 45, {0.4f, 0.4f, 0.5f, 1});
  kit::label(*exit_fullscreen_, "X", {36, 30}, 24, 46);
  kit::pressable(*exit_fullscreen_, {36, 30});

  submit_dialog_ = &kit::node("SubmitScoreDialog", root_, {0, 40, 0});
  kit::panel(*submit_dialog_, {460, 200}, kPopup, {0.1f, 0.1f, 0.25f, 0.95f});
  kit::label(kit::node("SubmitText", submit_dialog_, {0, 45, 0}), "SUBMIT YOUR SCORE?", {440, 40},
             30, kPopup + 1);
  panel_button(Button::SubmitYes, *submit_dialog_, {-90, -45, 0}, kMainButton, *buttons_);
  panel_button(Button::SubmitNo, *submit_dialog_, {90, -45, 0}, kMainButton, *buttons_);

  level_bar_ = &kit::node("LevelBar", root_, {440, -60, 0});
  kit::label(*level_bar_, "LEVEL 0", {140, 30}, 22, 30);
  level_awarded_ = &kit::node("LevelAwarded", root_, reel_layout::kGroup);
  kit::panel(*level_awarded_, {420, 200}, kPopup, {0.1f, 0.3f, 0.1f, 0.95f});
  awarded_level_ = &kit::label(kit::node("AwardedLevelText", level_awarded_, {0, 50, 0}), "",
                               {400, 50}, 40, kPopup + 1);
  awarded_text_ = &kit::label(kit::node("AwardedText", level_awarded_, {0, -30, 0}), "", {400, 90},
                              30, kPopup + 1);

  gamble_ = &kit::node("Gamble", root_);
}

}  // namespace bv::game
