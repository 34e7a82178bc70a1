#pragma once
// The look the shop and the cross-promotion scene share: big rounded buttons that call a named
// method of a scene object when clicked, and signs in the same shape that cannot be pressed.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace bv::game::shop_kit {

inline constexpr Color kGold{1, 0.84f, 0.2f, 1};
inline constexpr Color kGreen{0.1f, 0.55f, 0.2f, 1};
inline constexpr Color kBlue{0.15f, 0.3f, 0.75f, 1};
inline constexpr Color kRed{0.65f, 0.1f, 0.15f, 1};
inline constexpr Color kGrey{0.3f, 0.3f, 0.38f, 1};
inline constexpr Vec2 kButtonSize{340, 96};
inline constexpr int kButtonDepth = 20;

// A button under `parent` that sends `method` to `target` when clicked.
GameObject& button(std::string name, GameObject& parent, Vec3 at, std::string text, Color colour,
                   GameObject& target, std::string method, Vec2 size = kButtonSize);
GameObject& sign(std::string name, GameObject& parent, Vec3 at, std::string text,
                 Vec2 size = kButtonSize);

}  // namespace bv::game::shop_kit
