#pragma once
// Small helpers for building scenes by code: placed objects, tinted panels, sprites, labels and
// pressable buttons, all in layout units.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_button.h"

namespace bv::game::kit {

// An object at a local position under `parent` (a root when null).
GameObject& node(std::string name, GameObject* parent, Vec3 position = {});
Sprite& sprite(GameObject& object, std::string_view atlas, std::string name, Vec2 size, int depth);
// A sprite at its drawn size (one layout unit per pixel).
Sprite& art(GameObject& object, std::string_view atlas, std::string name, int depth);
// The drawn size of a sprite; zero when it is missing.
Vec2 art_size(std::string_view atlas, std::string_view name);
// A plain rectangle: the white sprite tinted.
Sprite& panel(GameObject& object, Vec2 size, int depth, Color color);
Label& label(GameObject& object, std::string text, Vec2 size, float line_height, int depth,
             Color color = {1, 1, 1, 1});
// A pressable object: collider and toolkit button of `size`.
void pressable(GameObject& object, Vec2 size);
// A labelled button at `at` under `parent`: a red plate of `size` with its caption above it,
// pressable, calling `on_click` when clicked.
bv::UIButton& button(GameObject& parent, std::string name, Vec3 at, std::string caption, Vec2 size,
                     int depth, std::function<void()> on_click);
// A pressable object of `size` calling `on_click` when clicked: how the scenes bind a click.
bv::UIButton& on_click(GameObject& object, Vec2 size, std::function<void()> on_click);
// What a click does when it calls `method` of `target`: nothing once the target is gone.
template <class T>
std::function<void()> calls(T& target, void (T::*method)()) {
  return [target = Weak<T>(&target), method] {
    if (T* t = target.get()) (t->*method)();
  };
}

}  // namespace bv::game::kit
