// The keys overlay: every line's text, at its size in the window's bold face, fits its box, and
// every box lies inside the panel.
#include "src/scenes/keys_help.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

using KeysHelpTest = testing::WorldTest;

TEST_F(KeysHelpTest, EveryLineFitsItsBoxAndThePanel) {
  auto& root = World::create("UIRoot");
  World::create("Button_Help", &root);
  build_keys_help(root);
  GameObject* overlay = World::find("KeysHelp");
  ASSERT_NE(overlay, nullptr);
  const Vec2 panel = overlay->get_component<Sprite>()->size;
  int lines = 0;
  for (const auto& child : overlay->children()) {
    const auto* label = child->get_component<Label>();
    if (!label || label->text.empty()) continue;
    ++lines;
    const float ink = static_cast<float>(
        text_mask(label->text, {0, 0}, {Face::Bold, label->line_height}).box().width());
    EXPECT_LE(ink, label->size.x) << label->text;
    const float x = child->transform.local_position.x;
    EXPECT_LE(x + label->size.x / 2, panel.x / 2) << label->text;
    EXPECT_GE(x - label->size.x / 2, -panel.x / 2) << label->text;
  }
  EXPECT_GT(lines, 20);
}

}  // namespace
}  // namespace bv::game
