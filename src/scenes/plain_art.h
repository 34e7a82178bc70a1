#pragma once
// The plain art of the game scene, drawn at start-up until the polished art is made: a coloured
// tile with its name for every symbol (and a brighter framed one for the win highlight), an off
// and a lit plate with its caption for every button artwork, the line box, meter plates and a
// white sprite that panels tint. Registered in Atlases under the names the scene uses.
#include <string>
#include <string_view>

namespace bv::game {

struct PlainArt {
  static constexpr std::string_view kSymbols = "Symbols";
  static constexpr std::string_view kSymbolsHL = "SymbolsHL";
  static constexpr std::string_view kButtons = "Buttons";
  static constexpr std::string_view kUI = "UI";
  static constexpr std::string_view kWhite = "White";
  static constexpr std::string_view kLineBox = "LineBox";
  static constexpr int kTile = 150;  // symbol tile, pixels (one layout unit each)

  // The sprite name of each image number's picture (16 images).
  static std::string symbol_sprite(int image);
  // The artwork appendix of a button's own lamp ("Start", …; "06" for AutoStart).
  static std::string button_appendix(int button);
  static constexpr int kPlateWidth = 150, kPlateHeight = 60;
  // A meter plate with its caption at the top ("Plate_CREDIT").
  static std::string plate(std::string_view caption) { return "Plate_" + std::string(caption); }
  // Draws and registers everything; safe to call again (the atlases are replaced).
  static void Register();
};

}  // namespace bv::game
