/*
 * Builds sprite names from image numbers, artwork appendices and card indexes; the drawing code
 * and the game must use the same names for a picture to be found.
 */
#include "src/assets/art_names.h"

namespace bv::game::art {

std::string symbol_sprite(int image) {
  // `at` throws for a number outside the table; a negative one becomes a huge size_t and throws
  // too.
  return std::string(kSymbolNames.at(size_t(image)));
}

std::string symbol_lit_sprite(int image) {
  // Drops the four characters "Sym_": "Sym_Red7" gives "SymHL_Red7".
  return "SymHL_" + std::string(kSymbolNames.at(size_t(image)).substr(4));
}

std::string symbol_blur_sprite(int image) {
  return "SymBlur_" + std::string(kSymbolNames.at(size_t(image)).substr(4));
}

std::string button_off_sprite(std::string_view appendix) {
  return "ButtonsOff_" + std::string(appendix);
}

std::string button_lit_sprite(std::string_view appendix) {
  return "ButtonsLit_" + std::string(appendix);
}

std::string big_win_title_sprite(int size) {
  return "BigWinTitle_" + std::to_string(size);
}

std::string big_card_sprite(int index) {
  return "CardsBig_" + std::to_string(index);
}

std::string small_card_sprite(int index) {
  return "CardsSmall_" + std::to_string(index);
}

}  // namespace bv::game::art
