#pragma once
// PotDisplay: one progressive pot's window on the top glass ("Dash_Pot0" … 3): two labels (a
// face and its shadow) that show the pot's value and can flash, 0.15 s shown and 0.15 s empty,
// starting shown. Values longer than six digits are drawn smaller so they fit the window.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/label.h"
#include "src/core/blink.h"

namespace bv::game {

class PotDisplay : public Component {
 public:
  static constexpr float kFlashSpeed = 0.15f;
  static constexpr size_t kFullSizeDigits = 6;

  Weak<Label> SpriteDisplay, SpriteDisplayBot;  // set in the scene

  int32_t Value = 0;
  std::string ValueTxt = "0";
  bool flashing = false;
  Blink blinker;

  void SetDisplay(int32_t val, bool flash);
  void start() override;
  void update() override;

 private:
  void show(const std::string& text);
  void fit(Label* label, float full_height) const;

  float face_height_ = 0, shadow_height_ = 0;  // the labels' sizes as built
};

}  // namespace bv::game
