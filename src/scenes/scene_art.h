#pragma once
// The art every scene draws with: the game's drawn atlases (made once, on the first call) plus
// two small additions of the scenes' own: "SymbolsLit", the lit picture of each symbol under
// its plain name (the win highlight is handed a symbol's name and shows it from this atlas),
// and the white sprite that tinted panels use.
#include <string_view>

namespace bv::game {

struct SceneArt {
  static constexpr std::string_view kSymbolsLit = "SymbolsLit";
  static constexpr std::string_view kUI = "UI";
  static constexpr std::string_view kWhite = "White";

  // The white sprite only: enough for the start-up scene's plain loading screen.
  static void RegisterPlain();
  // Everything; the drawn art is made once per process.
  static void Register();
};

}  // namespace bv::game
