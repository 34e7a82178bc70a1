/*
 * Builds the shop's buttons on top of its signs: a sign is only plates and text, and a button is a
 * sign recoloured and made pressable.
 */
#include "src/scenes/shop_kit.h"

#include <algorithm>
#include <utility>

#include "src/cabinet/ui_button_ex.h"
#include "src/scenes/scene_kit.h"

namespace bv::game::shop_kit {

GameObject& sign(std::string name, GameObject& parent, Vec3 at, std::string text, Vec2 size) {
  auto& object = kit::node(std::move(name), &parent, at);
  // The white plate is 6 units larger than the face, which leaves a rim of 3 on each side. Text
  // height is capped at 28: a height of 96 would give 34, so 28 is used, while 56 gives 20.
  kit::panel(object, size + Vec2{6, 6}, kButtonDepth, {1, 1, 1, 0.8f});
  kit::panel(kit::node("Face", &object), size, kButtonDepth + 1, kGrey);
  // Two lines fill the button's height.
  kit::label(kit::node("Text", &object), std::move(text), size - Vec2{12, 8},
             std::min(28.f, size.y / 2.8f), kButtonDepth + 2);
  return object;
}

GameObject& button(std::string name, GameObject& parent, Vec3 at, std::string text, Color colour,
                   GameObject& target, std::string method, Vec2 size) {
  auto& object = sign(std::move(name), parent, at, std::move(text), size);
  // Relies on sign() naming its coloured plate "Face".
  object.find_child("Face")->get_component<Sprite>()->color = colour;
  kit::pressable(object, size);
  auto& press = object.add_component<UIButtonEx>();
  press.Target = &target;
  press.Method = std::move(method);
  press.trigger = UIButtonEx::Trigger::OnClick;
  return object;
}

}  // namespace bv::game::shop_kit
