// The player's limits: where their values come from, how the options panel steps through them,
// and when auto-play must stop. The session they are measured over: its time and its net
// position, read from the ledger of the game record.
#include "src/record/play_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/record/game_in_progress.h"
#include "src/record/session.h"

namespace bv::game {
namespace {

class PlayLimitsTest : public CabinetTest {
 protected:
  void TearDown() override {
    PlayLimits::configured = {};
    CabinetTest::TearDown();
  }
  static void configure(Limit limit, int32_t value) {
    PlayLimits::configured[static_cast<size_t>(limit)] = value;
    PlayLimits::reset();
  }
};

TEST_F(PlayLimitsTest, ThePanelStepsThroughTheChoicesToOffAndThePlayersChoiceOutlivesTheLaunch) {
  EXPECT_EQ(PlayLimits::Text(Limit::AutoLossLimit), "LOSS LIMIT: OFF") << "off by default";
  // A configured value off the panel's list steps to the next larger choice.
  configure(Limit::AutoLossLimit, 300);
  EXPECT_EQ(PlayLimits::Text(Limit::AutoLossLimit), "LOSS LIMIT: 300");
  std::vector<std::string> seen;
  for (int press = 0; press < 4; ++press) {
    PlayLimits::Next(Limit::AutoLossLimit);
    seen.push_back(PlayLimits::Text(Limit::AutoLossLimit));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"LOSS LIMIT: 500", "LOSS LIMIT: 1000",
                                            "LOSS LIMIT: OFF", "LOSS LIMIT: 100"}));
  PlayLimits::Next(Limit::RealityCheckMinutes);
  EXPECT_EQ(PlayLimits::Text(Limit::RealityCheckMinutes), "REALITY CHECK: 15 MIN");
  // The next launch: the stored choices win over the configuration, an "off" choice too.
  configure(Limit::AutoLossLimit, 250);
  EXPECT_EQ(PlayLimits::Get(Limit::AutoLossLimit), 100);
  EXPECT_EQ(PlayLimits::Get(Limit::RealityCheckMinutes), 15);
  SettingsStore::get().set_int(PlayLimits::Key(Limit::AutoGames), 0);
  configure(Limit::AutoGames, 50);
  EXPECT_EQ(PlayLimits::Get(Limit::AutoGames), 0);
  SettingsStore::get().set_int(PlayLimits::Key(Limit::AutoWinAbove), -5);
  PlayLimits::reset();
  EXPECT_EQ(PlayLimits::Get(Limit::AutoWinAbove), 0) << "a damaged choice is no limit";
}

TEST_F(PlayLimitsTest, AutoPlayStopsBeforeTheStakeThatWouldPassTheLossLimitAndAfterABigWin) {
  struct Case {
    int32_t games_limit, loss_limit, games, net, stake;
    const char* stop;
  };
  for (const Case& c : {
           Case{0, 0, 500, -100000, 20, nullptr},
           Case{0, 100, 4, -80, 20, nullptr},  // the loss reaches 100, not past it
           Case{0, 100, 5, -100, 20, PlayLimits::kStoppedLoss},
           Case{0, 100, 3, -90, 20, PlayLimits::kStoppedLoss},
           Case{0, 100, 9, -100, 0, nullptr},  // a free game stakes nothing
           Case{0, 100, 9, 400, 20, nullptr},  // winnings first
           Case{25, 0, 24, -480, 20, nullptr},
           Case{25, 0, 25, -500, 20, PlayLimits::kStoppedGames},
           Case{25, 100, 25, -100, 20, PlayLimits::kStoppedGames},
       }) {
    configure(Limit::AutoGames, c.games_limit);
    configure(Limit::AutoLossLimit, c.loss_limit);
    const char* stop = PlayLimits::StopBeforeGame(c.games, c.net, c.stake);
    EXPECT_STREQ(stop, c.stop) << c.games_limit << " games, loss " << c.loss_limit << ": "
                               << c.games << " played, net " << c.net << ", stake " << c.stake;
  }
  configure(Limit::AutoWinAbove, 500);
  EXPECT_EQ(PlayLimits::StopAfterWin(500), nullptr) << "above, not at";
  EXPECT_STREQ(PlayLimits::StopAfterWin(501), PlayLimits::kStoppedWin);
  configure(Limit::AutoWinAbove, 0);
  EXPECT_EQ(PlayLimits::StopAfterWin(1000000), nullptr);
}

TEST_F(PlayLimitsTest, TheSessionCountsFromItsBeginningAndKeepsTheGameItResumes) {
  for (auto [seconds, text] : {std::pair{0, "00:00"},
                               {59, "00:59"},
                               {249, "04:09"},
                               {3599, "59:59"},
                               {3723, "1:02:03"},
                               {36000, "10:00:00"}}) {
    EXPECT_EQ(Session::Clock(seconds), text) << seconds;
  }
  // The last launch stopped in a game that staked 20, after 100 staked and 60 banked before it.
  GameRecord record;
  record.game = 6;
  record.phase = FlowState::SPINNING;
  record.stake = 20;
  record.staked = 120;
  record.banked = 60;
  persist::SecuredPlayerPrefs::SetString(GameInProgress::kKey, GameInProgress::to_text(record));
  GameInProgress::Load();
  Time::begin_frame(30, 30);
  Session::Begin();
  EXPECT_EQ(Session::Staked(), 20) << "the resumed game's stake is this session's";
  EXPECT_EQ(Session::Won(), 0);
  Time::begin_frame(61.5, 61.5);
  {
    MeterChange change;
    GameInProgress::AddBanked(change, 45);
  }
  Session::Begin();  // a later start of the game scene changes nothing
  EXPECT_EQ(Session::Seconds(), 61.5);
  EXPECT_EQ(Session::Net(), 25);
  EXPECT_EQ(Session::NetText(), "+25");
  EXPECT_EQ(Session::RealityCheckText(), "You have played for 01:01.\nWon 45, staked 20: net +25.");
}

TEST_F(PlayLimitsTest, TheRealityCheckFallsDueEachIntervalAfterTheLastOne) {
  Session::Begin();
  EXPECT_FALSE(Session::RealityCheckDue()) << "off by default";
  configure(Limit::RealityCheckMinutes, 15);
  Time::begin_frame(15 * 60 - 1, 15 * 60 - 1);
  EXPECT_FALSE(Session::RealityCheckDue());
  Time::begin_frame(2, 2);
  EXPECT_TRUE(Session::RealityCheckDue());
  Session::RestartRealityCheck();
  EXPECT_FALSE(Session::RealityCheckDue());
  Time::begin_frame(15 * 60, 15 * 60);
  EXPECT_TRUE(Session::RealityCheckDue()) << "a whole interval after it was shown";
}

}  // namespace
}  // namespace bv::game
