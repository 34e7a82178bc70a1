#include "src/pots/pot_display.h"

namespace bv::game {

void PotDisplay::SetDisplay(int32_t val, bool flash) {
  Value = val;
  ValueTxt = std::to_string(val);
  show(ValueTxt);
  blinker.restart(kFlashSpeed);
  flashing = flash;
}

void PotDisplay::update() {
  if (flashing && blinker.step()) show(flashphase ? ValueTxt : std::string());
}

void PotDisplay::show(const std::string& text) {
  if (auto* face = SpriteDisplay.get()) face->text = text;
  if (auto* shadow = SpriteDisplayBot.get()) shadow->text = text;
}

}  // namespace bv::game
