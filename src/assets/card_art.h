#pragma once
// The gamble: twelve card faces (red on even ring positions, J Q K A on 8 to 11) in a big and
// a small size, the card back, and the board with its win panels and ring light.
#include "src/assets/atlas_builder.h"

namespace bv::game {

void add_card_faces(AtlasBuilder& atlas);
void add_gamble_board(AtlasBuilder& atlas);

}  // namespace bv::game
