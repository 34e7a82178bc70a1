#pragma once
// The game's whole look, drawn at start-up into the atlases "Symbols", "Buttons", "Cabinet",
// "Cards" and "Wheel" (names in art_names.h, positions in cabinet_layout.h).
#include <string>
#include <vector>

#include "src/assets/atlas_builder.h"

namespace bv::game {

struct ArtStats {
  int sprites = 0;
  int pages = 0;
  size_t pixel_bytes = 0;
  std::vector<std::pair<std::string, std::string>> names;  // (atlas, sprite) of every sprite
};

// Draws every sprite and registers it with Atlases, replacing earlier art of the same names.
ArtStats make_game_art();

}  // namespace bv::game
