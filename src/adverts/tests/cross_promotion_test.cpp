/*
 * Checks the cross-promotion scene and the settings behind it: the tiles' swing, which links and
 * mails may be opened, the timed button and the validators. Opening is observed through the log,
 * where a headless run writes the address, so a capture has to exist before the press. The timing
 * tests step whole frames and depend on the components' exact schedules.
 */
#include <gtest/gtest.h>

#include "src/adverts/advert.h"
#include "src/adverts/advert_scene.h"
#include "src/adverts/tests/adverts_fixture.h"
#include "src/core/first.h"

namespace bv::game {
namespace {

using CrossPromotionTest = AdvertsFixture;

TEST_F(CrossPromotionTest, OneTileAtATimeWigglesAndComesToRest) {
  auto& scene = World::create("AdvertScene").add_component<AdvertScene>();
  for (int n = 0; n < 3; ++n)
    scene.Adverts.emplace_back(&World::create("Tile" + std::to_string(n)));
  World::flush();
  step();  // started: a second's wait, then 61 frames of swing and 2 s of rest per tile
  const auto angle = [&](int n) { return scene.Adverts[size_t(n)]->transform.local_euler.z; };
  std::vector<int> order;
  for (int turn = 0; turn < 4; ++turn) {
    // The first turn skips the opening second, 60 frames; later ones skip the two-second rest, 120
    // frames, so the 61 frames watched next line up with one swing.
    step(turn == 0 ? 60 : 120);
    int moving = -1;
    for (int frame = 0; frame < 61; ++frame) {
      step();
      for (int n = 0; n < 3; ++n) {
        if (angle(n) != 0) moving = n;
        if (n != moving) {
          EXPECT_EQ(angle(n), 0) << "one tile at a time";
        }
      }
    }
    order.push_back(moving);
    EXPECT_EQ(angle(moving), 0) << "the swing ends at rest";
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(CrossPromotionTest, ATilePressOpensItsConfiguredStorePage) {
  auto& scene = World::create("AdvertScene").add_component<AdvertScene>();
  World::flush();
  step();
  // Five links are configured, so 1 and 5 are the ends of the range, 0 and 6 fall just outside it,
  // and the last two names carry no number. A null link means that nothing may open.
  const std::pair<const char*, const char*> presses[] = {{"Advert1", "https://a.example/1"},
                                                         {"Advert5", "https://a.example/5"},
                                                         {"Advert0", nullptr},
                                                         {"Advert6", nullptr},
                                                         {"Advert", nullptr},
                                                         {"AdvertX", nullptr}};
  for (auto [name, link] : presses) {
    testing::LogCapture log;
    GameObject& button = World::create(name);
    scene.OnAdvertPressed(&button);
    if (link) {
      EXPECT_TRUE(log.contains(std::string("Open URL (headless): ") + link)) << name;
    } else {
      EXPECT_FALSE(log.contains("Open URL")) << name;
    }
  }
}

TEST_F(CrossPromotionTest, OnlyConfiguredLinksAreOpened) {
  testing::LogCapture log;
  EXPECT_FALSE(AdvertScene::OpenConfigured("https://elsewhere.example/1"));
  EXPECT_FALSE(AdvertScene::OpenConfigured(""));
  EXPECT_FALSE(log.contains("Open URL"));
  // With the address emptied, the mail link that SupportMail builds is refused as well.
  AdvertSettings::SupportEmail.clear();
  EXPECT_FALSE(AdvertScene::OpenConfigured(AdvertScene::SupportMail())) << "no address set";
}

TEST_F(CrossPromotionTest, TheContactMailEscapesSpacesAsPercentTwenty) {
  First::ProductName = "Bright Vault";
  EXPECT_EQ(AdvertScene::SupportMail(),
            "mailto:help@a.example?subject=Bright%20Vault%20Android"
            "&body=I%20have%20a%20suggestion%20or%20problem.....");
  // Plus and ampersand have meanings of their own in a query, so they become %2B and %26, and a
  // space becomes %20 rather than a plus.
  EXPECT_EQ(AdvertScene::MyEscapeURL("a+b c&d"), "a%2Bb%20c%26d");
  testing::LogCapture log;
  World::create("AdvertScene").add_component<AdvertScene>().OnEmailPressed();
  EXPECT_TRUE(log.contains("Open URL (headless): mailto:help@a.example?subject=Bright%20Vault"));
}

TEST_F(CrossPromotionTest, TheGameSceneAdvertButtonShowsThirtySecondsInNinety) {
  auto& button = World::create("AdvertButton");
  World::create("Advert").add_component<Advert>().Button = &button;
  World::flush();
  step();
  // Half a second either side of each change: hidden to 30 s, shown to 60, hidden to 120, shown to
  // 150, which repeats every 90 seconds.
  for (auto [at, shown] : {std::pair{29.5, false},
                           {30.5, true},
                           {59.5, true},
                           {60.5, false},
                           {119.5, false},
                           {120.5, true},
                           {149.5, true},
                           {150.5, false}}) {
    // Steps only the time still missing, so rounding does not add up; the table must therefore be
    // in rising order.
    seconds(at - Time::time());
    EXPECT_EQ(button.active_self(), shown) << at << " s";
  }
}

TEST_F(CrossPromotionTest, SettingsOfTheLinksAndTheAccountAreChecked) {
  // An empty answer means accepted; a refused value gets a non-empty one.
  for (const char* good : {"https://a.example/x?y=1", "https://b"})
    EXPECT_EQ(AdvertSettings::check_link(good), "") << good;
  for (const char* bad : {"http://a.example", "https://", "https://a b", "file:///etc/passwd",
                          "https://a\"onclick", "javascript:alert(1)"})
    EXPECT_NE(AdvertSettings::check_link(bad), "") << bad;
  for (const char* good : {"help@a.example", "first.last+tag@b-c.example"})
    EXPECT_EQ(AdvertSettings::check_email(good), "") << good;
  // A question mark or ampersand in the address could add fields to the mail link built from it.
  for (const char* bad : {"help", "@a.example", "help@", "a@b?cc=x", "a b@c", "a@b&c"})
    EXPECT_NE(AdvertSettings::check_email(bad), "") << bad;
  EXPECT_EQ(AdvertSettings::check_test_devices(
                "6F1C2B3A4D5E6F708192A3B4C5D6E7F8,0a1b2c3d4e5f60718293a4b5c6d7e8f9"),
            "");
  EXPECT_EQ(AdvertSettings::check_test_devices(""), "");
  // One too short, one ending in a letter that is not a hex digit, and one whose trailing comma
  // leaves an empty entry.
  for (const char* bad :
       {"6F1C", "6F1C2B3A4D5E6F708192A3B4C5D6E7FG", "6F1C2B3A4D5E6F708192A3B4C5D6E7F8,"})
    EXPECT_NE(AdvertSettings::check_test_devices(bad), "") << bad;
}

}  // namespace
}  // namespace bv::game
