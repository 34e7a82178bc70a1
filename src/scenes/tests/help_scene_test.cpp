/*
 * Drives the help scene through its own buttons and checks which page each of its two screens
 * shows. A click on HelpNext puts the coming page on ScreenNext, which slides in while time is
 * stepped by hand; at the end ScreenShowing takes over the page and ScreenNext returns off screen.
 * Other tests read the labels of single pages, or build the pages directly to measure their text.
 * The frame counts assume sixty steps to a second.
 */
#include "src/scenes/help_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/text.h"
#include "src/cabinet/sounds.h"
#include "src/rules/base_data.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/help_pages.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

class HelpSceneTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // The base fixture has already registered the scenes without keys. This second call supplies
    // two pairs, and comes before the load so that the keys page has them to list.
    register_game_scenes({{"Space", "Start"}, {"H", "Help"}});
    World::load_scene(kHelpSceneName);
    // One frame for the load to happen at its end, a second for the starts; only then is the
    // component looked up.
    step(2);
    help = World::find_component<HelpScene>();
    ASSERT_NE(help, nullptr);
  }
  static void click(const char* name) { World::find(name)->get_component<bv::UIButton>()->click(); }
  // The page each screen shows: its one active child.
  static int shown(const char* screen) {
    // Gives the index of the first active child, or -1 when no page is active, which no expected
    // page number can match.
    const auto& pages = World::find(screen)->children();
    for (size_t i = 0; i < pages.size(); ++i)
      if (pages[i]->active_self()) return static_cast<int>(i);
    return -1;
  }
  HelpScene* help = nullptr;
};

TEST_F(HelpSceneTest, NextSlidesThePageInFromTheRightInASecondAndIsIgnoredWhileItSlides) {
  EXPECT_EQ(shown("ScreenShowing"), 0);
  auto* next = World::find("ScreenNext");
  EXPECT_GE(next->transform.local_position.x, HelpScene::kSlideDistance);  // off screen

  click("HelpNext");
  EXPECT_TRUE(help->sliding);
  EXPECT_EQ(shown("ScreenNext"), 1);
  step(30);
  // Thirty of sixty frames is half the slide, so the screen should be halfway in; the tolerance of
  // 20 units leaves room for a frame's difference.
  EXPECT_NEAR(next->transform.local_position.x, HelpScene::kSlideDistance / 2, 20);
  click("HelpNext");  // mid-slide: nothing
  // The page number already moved on at the first click, so a second click that was not ignored
  // would show here as 2.
  EXPECT_EQ(help->PageShowing, 1);
  EXPECT_EQ(shown("ScreenNext"), 1);
  // With the 30 frames before, 62 in all: two more than the one-second slide needs.
  step(32);
  EXPECT_FALSE(help->sliding);
  EXPECT_EQ(shown("ScreenShowing"), 1);
  EXPECT_GE(next->transform.local_position.x, HelpScene::kSlideDistance);
}

TEST_F(HelpSceneTest, APressAfterEachSlideVisitsEveryPageAndComesBackToTheFirst) {
  for (int press = 1; press <= kHelpPageCount; ++press) {
    click("HelpNext");
    step(70);
    ASSERT_FALSE(help->sliding);
    // The last press wraps round: with 3 pages, presses 1, 2 and 3 would show pages 1, 2 and 0.
    EXPECT_EQ(shown("ScreenShowing"), press % kHelpPageCount);
  }
  EXPECT_EQ(help->PageShowing, 0);
}

TEST_F(HelpSceneTest, ThePayTablePageShowsTheWinTablesValueForEveryRow) {
  GameObject* page = World::find("ScreenShowing")->children()[1];
  int rows = 0;
  for (const auto& row : BaseData::Wintable) {
    if (row.Type != BaseData::NORMAL) continue;
    const std::string name = "Pay_" + std::to_string(row.Index);
    GameObject* cell = nullptr;
    // Searched among this page's own children, since ScreenNext holds pages too and a lookup by
    // name across the world could find a cell there instead.
    for (GameObject* child : page->children())
      if (child->name == name) cell = child;
    ASSERT_NE(cell, nullptr) << name;
    EXPECT_EQ(cell->get_component<Label>()->text, std::to_string(row.WinValue)) << name;
    ++rows;
  }
  // Fails if a second row of another type joins the table, as that row would be skipped above
  // without a word.
  EXPECT_EQ(rows, BaseData::kWinTableRows - 1);  // all but the table's end marker
}

TEST_F(HelpSceneTest, TheKeysPageListsTheKeysItWasGiven) {
  std::string texts;
  // Labels are joined in child order with a bar after each, so finding "Space|Start|" proves that
  // the key and its action are neighbours and in that order.
  for (GameObject* child : World::find("ScreenShowing")->children()[2]->children())
    if (auto* label = child->get_component<Label>()) texts += label->text + "|";
  EXPECT_NE(texts.find("Space|Start|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("H|Help|"), std::string::npos) << texts;
}

// Every label's text, at its size in the window's bold face, fits its box, and every box lies
// on the screen above the buttons (the keys page with more keys than the window binds).
TEST_F(HelpSceneTest, EveryTextFitsItsBoxAndTheScreen) {
  // Thirty copies of one long pair, to crowd the page. The pages are built straight into a bare
  // object here, apart from the loaded scene.
  const KeyHelp keys(30, {"Escape / Backspace", "Help: back to the game"});
  auto& screen = World::create("Pages");
  for (int page = 0; page < kHelpPageCount; ++page) build_help_page(screen, page, 0, keys);
  std::vector<Label*> labels;
  screen.get_components_in_children(labels, true);
  // Keeps the loop below from passing merely because few or no labels were found.
  ASSERT_GT(labels.size(), 60u);
  for (const Label* label : labels) {
    if (label->text.empty()) continue;
    // The width of the rendered ink, not an estimate from the character count.
    const float ink = static_cast<float>(
        text_mask(label->text, {0, 0}, {Face::Bold, label->line_height}).box().width());
    EXPECT_LE(ink, label->size.x) << label->text;
    const Vec3 at = label->game_object().world_position();
    // Positions are box centres, so half the size is added or taken off: a box 200 wide centred at
    // x = 412 just reaches the edge at 512. The lower limit of -310 is tighter than the upper 384
    // to leave the buttons their strip.
    EXPECT_LE(at.x + label->size.x / 2, 512) << label->text;
    EXPECT_GE(at.x - label->size.x / 2, -512) << label->text;
    EXPECT_LE(at.y + label->size.y / 2, 384) << label->text;
    EXPECT_GE(at.y - label->size.y / 2, -310) << label->text;
  }
}

TEST_F(HelpSceneTest, BackReturnsToTheGameScene) {
  click("HelpBack");
  step(20);
  EXPECT_EQ(World::scene_name(), kGameSceneName);
}

}  // namespace
}  // namespace bv::game
