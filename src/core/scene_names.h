#pragma once
// The game's scenes, by the names the scene builders register them under, and the one way the
// game changes scene.
#include <string_view>

namespace bv::game {

inline constexpr const char* kStartSceneName = "StartScene";
inline constexpr const char* kGameSceneName = "GameScene";
inline constexpr const char* kHelpSceneName = "HelpScene";
inline constexpr const char* kHighScoresSceneName = "HighScoresScene";
inline constexpr const char* kShopSceneName = "ShopScene";
inline constexpr const char* kAdvertSceneName = "AdvertScene";

enum class SceneLoad {
  at_once,        // at the end of this frame
  in_background,  // at the end of the next frame, so this one still shows
};

void change_scene(std::string_view scene, SceneLoad load);

}  // namespace bv::game
