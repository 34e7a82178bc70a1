#pragma once
// The panel's lamp buttons, each in an off and a lit version of the same size.
#include <string_view>

#include "src/assets/surface.h"

namespace bv::game {

struct ButtonLook {
  std::string_view appendix;  // "ButtonsOff_" / "ButtonsLit_" + appendix
  std::string_view caption;   // '\n' splits lines
  unsigned colour;            // 0xRRGGBB of the lit lamp
  int width, height;          // the lamp; the sprite adds a margin for the glow
};

inline constexpr int kButtonMargin = 10;

Surface draw_button(const ButtonLook& look, bool lit);
// Every button's look: the thirty panel buttons, the gamble artwork and the options toggle.
const ButtonLook* button_looks(int& count);

}  // namespace bv::game
