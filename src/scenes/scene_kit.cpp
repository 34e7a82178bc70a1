/*
 * Builds scene objects from small steps: a placed object first, then a sprite, label or collider
 * with a button attached to it. `art` and `panel` both end in `sprite`, differing in where size
 * and colour come from, and `button` chains a node, a panel, a caption node and a click binding.
 * No state is kept between calls; where a helper returns a reference, the caller can go on
 * adjusting what was just added.
 */
#include "src/scenes/scene_kit.h"

#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_button.h"
#include "src/scenes/scene_art.h"

namespace bv::game::kit {

GameObject& node(std::string name, GameObject* parent, Vec3 position) {
  auto& object = World::create(std::move(name), parent);
  object.transform.local_position = position;
  return object;
}

Sprite& sprite(GameObject& object, std::string_view atlas, std::string name, Vec2 size, int depth) {
  auto& s = object.add_component<Sprite>();
  s.atlas = std::string(atlas);
  s.sprite_name = std::move(name);
  s.size = size;
  s.depth = depth;
  return s;
}

Vec2 art_size(std::string_view atlas, std::string_view name) {
  const SpriteFrame* frame = Atlases::find(atlas, name);
  return frame ? Vec2{static_cast<float>(frame->rect.w), static_cast<float>(frame->rect.h)}
               : Vec2{};
}

Sprite& art(GameObject& object, std::string_view atlas, std::string name, int depth) {
  // Measured in a statement of its own: inside the call below, the name could already be moved
  // from when it is looked up, as the order of arguments is unspecified.
  const Vec2 size = art_size(atlas, name);
  return sprite(object, atlas, std::move(name), size, depth);
}

Sprite& panel(GameObject& object, Vec2 size, int depth, Color color) {
  auto& s = sprite(object, SceneArt::kUI, std::string(SceneArt::kWhite), size, depth);
  s.color = color;
  return s;
}

Label& label(GameObject& object, std::string text, Vec2 size, float line_height, int depth,
             Color color) {
  auto& l = object.add_component<Label>();
  l.text = std::move(text);
  l.size = size;
  l.line_height = line_height;
  l.depth = depth;
  l.color = color;
  return l;
}

void pressable(GameObject& object, Vec2 size) {
  object.add_component<Collider>().size = size;
  object.add_component<bv::UIButton>();
}

bv::UIButton& button(GameObject& parent, std::string name, Vec3 at, std::string caption, Vec2 size,
                     int depth, std::function<void()> on_click) {
  constexpr float kCaptionHeight = 28;
  auto& node = kit::node(std::move(name), &parent, at);
  panel(node, size, depth, {0.55f, 0.1f, 0.1f, 1});
  // The caption's box is the whole plate, and one depth higher, so a button at depth 20 has its
  // text at 21.
  label(kit::node("Caption", &node), std::move(caption), size, kCaptionHeight, depth + 1);
  // Qualified because the parameter `on_click` hides the function of that name.
  return kit::on_click(node, size, std::move(on_click));
}

bv::UIButton& on_click(GameObject& object, Vec2 size, std::function<void()> on_click) {
  pressable(object, size);
  // `pressable` returns nothing, so the button it has just added is fetched back from the object.
  auto& pressed = *object.get_component<bv::UIButton>();
  pressed.on_click = std::move(on_click);
  return pressed;
}

}  // namespace bv::game::kit
