/*
 * Drives the feature select on the real game scene with hand-made reel windows, from counting the
 * symbols to paying the feature. GotFeature answers true when the cycle may go on, and false when
 * a select has begun, which then holds the cycle through PauseFlow. After a false answer the tests
 * step frames until the feature has paid, and read the outcome from static state, the meters and
 * the stored record.
 */
#include "src/features/feature_select.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/features/feature_prefab.h"
#include "src/features/tests/feature_fixture.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

constexpr int32_t F = BaseData::SYM_FEAT, x = 0;

// Rows top to bottom of each of the five reels.
using Window = std::array<std::array<int32_t, 3>, 5>;

// The reels showing `w`; the lit cells go to `lit`.
ReelWindow show(const Window& w, std::vector<std::pair<int, int>>* lit = nullptr) {
  // The cells are copied into the callback, so the window does not depend on the caller's array;
  // lit is kept as a bare pointer and must outlive the window.
  return {[w](int32_t reel, int32_t row) { return w[size_t(reel)][size_t(row)]; },
          [lit](int32_t reel, int32_t row) {
            if (lit) lit->emplace_back(reel, row);
          }};
}

using FeatureSelectTest = FeatureTest;

TEST_F(FeatureSelectTest, FeatureSymbolsCountFromTheLeftmostReelOnTheirUpperRow) {
  struct Case {
    const char* what;
    Window window;
    bool none;
    int32_t oak;
    std::array<int32_t, 5> found;
  };
  // A run shorter than three starts nothing: symbols on reels 1, 2 and 4 leave rows 0 and 1 in
  // found, yet oak is expected to be 0, not 2. With two symbols on one reel the upper row counts,
  // and F | 1 must still match as a feature symbol.
  const Case cases[] = {
      {"reels 1, 2 and 4",
       {{{F, x, x}, {x, F, x}, {x, x, x}, {F, x, x}, {x, x, x}}},
       true,
       0,
       {0, 1, -1, -1, -1}},
      {"not on the leftmost reel",
       {{{x, x, x}, {F, x, x}, {F, x, x}, {F, x, x}, {F, x, x}}},
       true,
       0,
       {-1, -1, -1, -1, -1}},
      {"reels 1 to 3 and 5",
       {{{x, x, F}, {F, x, x}, {x, F, x}, {x, x, x}, {F, x, x}}},
       false,
       3,
       {2, 0, 1, -1, -1}},
      {"two on one reel",
       {{{x, F, F}, {F, x, F}, {F, F, x}, {x, F, F}, {x, x, x}}},
       false,
       4,
       {1, 0, 0, 1, -1}},
      {"all five, with a wild-like mix",
       {{{F | 1, x, x}, {F, x, x}, {F, x, x}, {F, x, x}, {F, x, x}}},
       false,
       5,
       {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // A started select leaves the cycle held, so each case gets a new world and static state, with
    // SetUp called again by hand.
    World::reset();
    StaticState::reset_all();
    SetUp();
    EXPECT_EQ(FeatureSelect::GotFeature(show(c.window)), c.none) << c.what;
    EXPECT_EQ(FeatureSelect::oak, c.oak) << c.what;
    EXPECT_EQ(FeatureSelect::instance->Found, c.found) << c.what;
    EXPECT_EQ(bool(CycleFlags::PauseFlow), !c.none) << c.what << ": a select holds the cycle";
  }
}

TEST_F(FeatureSelectTest, APlayerSeesTheBoxesPicksOneAndTheFeatureTakesOver) {
  std::vector<std::pair<int, int>> lit;
  const Window w{{{x, F, x}, {F, x, x}, {x, x, F}, {x, x, x}, {x, x, x}}};
  Gen::Flow = FlowState::GAMBLEINIT;  // where DOFEATURE2 leaves it
  ASSERT_FALSE(FeatureSelect::GotFeature(show(w, &lit)));
  EXPECT_EQ(lit, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 2}}))
      << "the symbols that started it are lit";
  auto* carousel = FeatureSelect::instance->FeatureCarousel.get();
  EXPECT_FALSE(carousel->active_self());
  // run_until also returns when its time is up, without failing, so what it waited for is checked
  // again afterwards.
  run_until([&] { return MessageBanner::Text() == "Pick a box"; }, 5);
  EXPECT_TRUE(carousel->active_self());
  EXPECT_EQ(MessageBanner::Text(), "Pick a box") << "once the carousel has turned in";
  EXPECT_NEAR(carousel->transform.local_euler.y, 0, 1e-3);

  FeatureSelect::instance->OnBoxPicked1();
  FeatureSelect::instance->OnBoxPicked0();  // a second pick is ignored
  // Box 1 shows Pickawin because the opening order decides the feature, whichever box is pressed.
  EXPECT_EQ(FeatureSelect::instance->FeatureSprites[1]->sprite_name, "Pickawin");
  EXPECT_EQ(FeatureSelect::instance->FeatureSprites[0]->sprite_name, "");
  run_until([] { return FeatureSelect::FeatureObject() != nullptr; }, 5);
  GameObject* feature = FeatureSelect::FeatureObject();
  ASSERT_NE(feature, nullptr);
  EXPECT_EQ(feature->name, "PickawinPreFab");
  EXPECT_EQ(feature->parent(), FeatureSelect::instance->FeaturePoint.get());
  auto* pickawin = feature->get_component<FeaturePreFab>();
  EXPECT_EQ(pickawin->oak, 3);
  EXPECT_FALSE(pickawin->Playing) << "Play comes once the carousel has turned away";
  run_until([&] { return pickawin->Playing; }, 5);
  EXPECT_FALSE(FeatureSelect::instance->FeatureBoxes[1]->active_self());
  EXPECT_TRUE(CycleFlags::PauseFlow);
  // The feature pays and ends; the cycle goes on and the feature object goes a second later.
  run_until([] { return !FeatureSelect::Playing; }, 60);
  EXPECT_FALSE(FeatureSelect::Playing);
  step(2);
  EXPECT_FALSE(CycleFlags::PauseFlow);
  EXPECT_GT(Win::ValueGet(), 0);
  EXPECT_EQ(Gen::Flow, FlowState::GAMBLEORNOT) << "the cycle goes on to the gamble offer";
  run_until([] { return FeatureSelect::FeatureObject() == nullptr; }, 3);
  EXPECT_EQ(FeatureSelect::FeatureObject(), nullptr);
}

TEST_F(FeatureSelectTest, AFreshPlayerGetsTheThreeFeaturesInOrderThenTheTable) {
  DeveloperSwitches::InFastAuto = true;
  const Window w{{{F, x, x}, {F, x, x}, {F, x, x}, {x, x, x}, {x, x, x}}};
  std::vector<std::string> made;
  for (int select = 0; select < 5; ++select) {
    // Queued before GotFeature, since in fast auto-play the box is picked and the table drawn
    // inside that call. The first three selects follow the opening order and need no value.
    if (select >= 3) scripted.push_back(select == 3 ? 995 : 100);  // knockouts, pick-a-win
    ASSERT_FALSE(FeatureSelect::GotFeature(show(w)));
    ASSERT_NE(FeatureSelect::FeatureObject(), nullptr) << "box 0 is picked at once";
    made.push_back(FeatureSelect::FeatureObject()->name);
    const double took = run_until([] { return !CycleFlags::PauseFlow; }, 30);
    EXPECT_LT(took, 0.5) << "no waits in fast auto-play";
    step(2);
    // The key holds the index of the last feature given by the opening order: 0, 1 and 2 after the
    // first three selects, then still 2 while the table decides.
    EXPECT_EQ(persist::SecuredPlayerPrefs::GetInt("NextFeature", -1), std::min(select, 2));
  }
  EXPECT_EQ(made, (std::vector<std::string>{"PickawinPreFab", "JewelTrainPreFab", "KnockoutsPreFab",
                                            "KnockoutsPreFab", "PickawinPreFab"}));
}

}  // namespace
}  // namespace bv::game

namespace bv::game {
namespace {

// A game stopped during its feature resumes with the feature its box gave; once the feature has
// paid, the record holds the win and the feature is not played again.
TEST_F(FeatureSelectTest, AResumedGameKeepsItsFeatureAndNeverPaysItTwice) {
  DeveloperSwitches::InFastAuto = true;
  const Window w{{{F, x, x}, {F, x, x}, {F, x, x}, {x, x, x}, {x, x, x}}};
  {
    GameRecord game;
    game.phase = FlowState::DOFEATURE1;
    game.win = 40;  // the line wins
    MeterChange change;
    GameInProgress::Begin(change, game);
    // The stored 2 is an index into the opening order, counted from 0, so it names the third
    // feature, Knockouts.
    GameInProgress::AddStep(change, FeatureSelect::kChosenStep, {2});
  }
  ASSERT_FALSE(FeatureSelect::GotFeature(show(w)));
  EXPECT_EQ(FeatureSelect::FeatureObject()->name, "KnockoutsPreFab")
      << "the stored box, not the opening order's first feature";
  // A resumed select does not use up a place in the opening order, so the key is still unset.
  EXPECT_EQ(persist::SecuredPlayerPrefs::GetInt("NextFeature", -1), -1);
  run_until([] { return !CycleFlags::PauseFlow; }, 5);
  const auto paid = GameInProgress::Step(FeatureSelect::kPaidStep);
  ASSERT_TRUE(paid);
  // The record adds the feature's payment to the line wins, while the Win meter, not set to 40
  // here, shows the payment alone: a payment of 100 gives 140 and 100.
  EXPECT_EQ(GameInProgress::Get().win, 40 + paid->front());
  EXPECT_EQ(Win::ValueGet(), paid->front());
  EXPECT_TRUE(FeatureSelect::GotFeature(show(w))) << "paid: the cycle goes on to the gamble offer";
  // Drops the copy in memory, so the step found afterwards has to come from the saved record.
  GameInProgress::reset();
  persist::SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);  // read back from disc
  GameInProgress::Load();
  EXPECT_EQ(GameInProgress::Step(FeatureSelect::kPaidStep), paid) << "saved with the win";
}

}  // namespace
}  // namespace bv::game
