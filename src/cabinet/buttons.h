#pragma once
// Buttons: the panel. It finds the thirty buttons ("Button_" + name) and three dashboards
// ("Dash_" + name) at start, turns presses into input flags (Inputs, set on press,
// cleared on release), drives each button's lamp (off, lit, flashing together 0.2 s lit and
// 0.2 s off), swaps a button's artwork and shows one dashboard at a time.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/message.h"
#include "engine/core/statics.h"
#include "src/cabinet/game_button.h"
#include "src/cabinet/panel_types.h"
#include "src/core/blink.h"

namespace bv::game {

class Buttons : public Component {
 public:
  static inline Buttons* instance = nullptr;

  // One flag per button (button_index; 30 and 31 have none): set on press, cleared on release
  // or by the code that acts on it, so one press causes one action.
  static inline std::array<bool, 32> Inputs{};

  std::array<Weak<GameButton>, kButtonCount> ButtonSprites;
  std::array<bool, kButtonCount> ButtonFlashing{};
  std::array<Weak<GameObject>, kDashBoardCount> DashBoards;
  Blink blinker{0, 0.2f};
  bool& flashphase = blinker.phase;
  double& flashtime = blinker.due;
  float& flashspeed = blinker.period;

  void OnPressButton(int name);
  // Clears the flag, except for a lit button while the flow is held: that press waits for the
  // hold to end, so a lamp that is lit never swallows a press.
  void OnReleaseButton(int name);

  static void Flash(Button name, FlashState state);
  static void ButtonsOff();
  static void ShowDash(DashBoard dash);
  static void ChangeImage(Button name, const std::string& newappendix);
  // The lamp as the console reports it: FLASH, LIT or OFF.
  static FlashState LampState(Button name);

  void start() override;
  // The shared flash step.
  void update() override;
  void on_destroy() override { release_singleton(instance, this); }
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;
  static void reset() {
    instance = nullptr;
    Inputs.fill(false);
  }
  static inline const StaticReset registered_reset{&reset};

 private:
  static GameButton* button(Button name);
};

}  // namespace bv::game
