/*
 * Fits a pot's value to its window by scaling both labels from the heights start() recorded, so
 * repeated SetDisplay() calls don't shrink the text further.
 */
#include "src/pots/pot_display.h"

namespace bv::game {

void PotDisplay::SetDisplay(int32_t val, bool flash) {
  Value = val;
  ValueTxt = std::to_string(val);
  fit(SpriteDisplay.get(), face_height_);
  fit(SpriteDisplayBot.get(), shadow_height_);
  show(ValueTxt);
  blinker.restart(kFlashSpeed);
  flashing = flash;
}

void PotDisplay::start() {
  if (auto* face = SpriteDisplay.get()) face_height_ = face->line_height;
  if (auto* shadow = SpriteDisplayBot.get()) shadow_height_ = shadow->line_height;
}

void PotDisplay::update() {
  if (flashing && blinker.step()) show(blinker.flashphase ? ValueTxt : std::string());
}

void PotDisplay::fit(Label* label, float full_height) const {
  // Before start() has run the height is still 0, and the label keeps its size.
  if (!label || full_height <= 0) return;
  const size_t digits = ValueTxt.size();
  // Eight digits at a built height of 40 give 40 * 6 / 8 = 30.
  label->line_height =
      digits > kFullSizeDigits ? full_height * float(kFullSizeDigits) / float(digits) : full_height;
}

void PotDisplay::show(const std::string& text) {
  if (auto* face = SpriteDisplay.get()) face->text = text;
  if (auto* shadow = SpriteDisplayBot.get()) shadow->text = text;
}

}  // namespace bv::game
