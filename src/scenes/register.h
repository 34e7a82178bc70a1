#pragma once
// Registers the game's scenes ("StartScene", "GameScene", "ShopScene", "AdvertScene") and
// prefabs with the world; the front ends call it once and then load kStartSceneName.
namespace bv::game {

void register_game_scenes();

}  // namespace bv::game
