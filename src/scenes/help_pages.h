#pragma once
// The help scene's pages, drawn from the tables the game plays by so that they can never
// disagree with it: the rules with the win lines and the gamble's odds, the pay table with
// the top-game wheel's awards, and the keys (handed in by the front end that binds them).
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace bv::game {

struct KeyHelpLine {
  std::string keys, action;
};
using KeyHelp = std::vector<KeyHelpLine>;

inline constexpr int kHelpPageCount = 3;

// Page `page` (0 rules, 1 pay table, 2 keys) as a full-screen child of `screen`, drawn from
// `depth` up. The pay table's value of win-table row i is the label of object "Pay_<i>".
GameObject& build_help_page(GameObject& screen, int page, int depth, const KeyHelp& keys);

// The "HelpScene" builder.
void build_help_scene(const KeyHelp& keys);

}  // namespace bv::game
