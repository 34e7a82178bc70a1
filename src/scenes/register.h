#pragma once
// Registers the game's scenes ("StartScene", "GameScene", "HelpScene", "HighScoresScene",
// "ShopScene", "AdvertScene") and prefabs with the world; the front ends call it once and then
// load kStartSceneName. `keys` are the front end's keys, for the help scene's keys page.
#include "src/scenes/help_pages.h"

namespace bv::game {

void register_game_scenes(KeyHelp keys = {});

}  // namespace bv::game
