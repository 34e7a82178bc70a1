#include "src/record/game_history.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/rules/line_wins.h"

namespace bv::game {
namespace {

using B = BaseData;

class GameHistoryTest : public CabinetTest {
 protected:
  // A launch: the store read back from disc, and the history with it.
  static void relaunch() {
    GameHistory::reset();
    GameInProgress::reset();
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    GameInProgress::Load();
  }
  // One whole game of stake `stake`, begun and ended in two saves.
  static void play(int32_t stake) {
    GameRecord r;
    r.phase = FlowState::SPINNING;
    r.stake = stake;
    r.stops = {0, 1, 2, 3, 4, 0};
    r.lines_mask = B::LINE1TO20;
    r.bet = 1;
    {
      MeterChange change;
      GameInProgress::Begin(change, r);
    }
    MeterChange change;
    GameInProgress::End(change);
  }
  static std::vector<int32_t> serials() {
    std::vector<int32_t> out;
    for (const auto& g : GameHistory::Games()) out.push_back(g.record.game);
    return out;
  }
};

TEST_F(GameHistoryTest, TheLastTenFinishedGamesSurviveARestartInOrder) {
  play(10);
  {
    // A game begun but not finished is not in the history, even once saved.
    GameRecord r;
    r.phase = FlowState::SPINNING;
    MeterChange change;
    GameInProgress::Begin(change, r);
  }
  relaunch();
  EXPECT_EQ(serials(), std::vector<int32_t>{1});
  {
    MeterChange change;
    GameInProgress::End(change);
  }
  for (int32_t stake = 1; stake <= 10; ++stake) play(stake);
  relaunch();
  EXPECT_EQ(serials(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_NE(GameHistory::Recall(1), nullptr);
  EXPECT_EQ(GameHistory::Recall(1)->record.game, 12);
  EXPECT_EQ(GameHistory::Recall(1)->record.stake, 10);
  EXPECT_EQ(GameHistory::Recall(10)->record.game, 3);
  EXPECT_EQ(GameHistory::Recall(0), nullptr);
  EXPECT_EQ(GameHistory::Recall(11), nullptr);
  {
    MeterChange change;
    GameInProgress::End(change);  // no game in progress: nothing joins
  }
  relaunch();
  EXPECT_EQ(GameHistory::Recall(1)->record.game, 12);
}

TEST_F(GameHistoryTest, AnEntryReadsBackAsItWasStored) {
  GameRecord r;
  r.game = 7;
  r.phase = FlowState::TMNATE;
  r.stake = 25;
  r.stops = {5, 6, 7, 8, 9, 10};
  r.bet = 1;
  r.lines_mask = B::LINE2TO20;
  r.sixth_reel = true;
  r.steps = {{"top_game", {3, 90, -1, 0}}, {"gamble_picks", {1, 6, 4, 9}}};
  r.started = 1800000000;
  r.before = {1000, 20, 0, 3, 9};
  const RecalledGame g = GameHistory::Recalled(r, {975, 60, 0, 2, 10}, 1800000042);
  EXPECT_EQ(GameHistory::from_text(GameHistory::to_text(g)), g);
}

TEST_F(GameHistoryTest, DamagedEntriesAreDroppedAndPlayGoesOn) {
  play(5);
  const std::string good = GameHistory::to_text(GameHistory::Games().back());
  std::string bad_symbol = good;
  bad_symbol.replace(bad_symbol.find("\"window\":[[") + 11, 0, "-5,");
  struct Case {
    const char* name;
    std::string stored;
    size_t kept;
    bool logged;
  };
  for (const Case& c :
       {Case{"a save from before the history", "", 0, false},
        Case{"not an array", "{broken", 0, true},
        Case{"an object that is no game", "[{}," + good + "]", 1, true},
        Case{"a symbol the art does not have", "[" + bad_symbol + "," + good + "]", 1, true},
        Case{"a wrong type", "[" + good + ",{\"record\":3}]", 1, true}}) {
    SCOPED_TRACE(c.name);
    persist::SecuredPlayerPrefs::SetString(GameHistory::kKey, c.stored);
    persist::SecuredPlayerPrefs::Save();
    testing::LogCapture log;
    relaunch();
    EXPECT_EQ(GameHistory::Games().size(), c.kept);
    EXPECT_EQ(log.contains("GameHistory"), c.logged);
    play(5);  // the next game is recorded beside what was kept
    relaunch();
    EXPECT_EQ(GameHistory::Games().size(), c.kept + 1);
  }
}

// What each line pays, from the rules on the recorded stops: the bet per line on each paying
// line, and line 1 of the sixth reel at the multiplier the game recorded for it.
TEST_F(GameHistoryTest, LineWinsComeFromTheStopsAndTheSixthReelsMultiplier) {
  // Stops of the five main reels whose window pays line 1 and nothing else.
  std::vector<int32_t> stops;
  for (int32_t tries = 0; stops.empty(); ++tries) {
    std::vector<int32_t> s{tries % 40, tries / 40 % 40, tries / 1600 % 40, tries / 64000 % 40, 0,
                           7};
    for (s[4] = 0; s[4] < 40 && stops.empty(); ++s[4]) {
      const LineWins w = score_lines(window_at(s), B::LINE1TO20);
      if (w.found[0] != 0 && w.total == score_lines(window_at(s), B::LINE1).total) stops = s;
    }
  }
  const LineWins line1 = score_lines(window_at(stops), B::LINE1);
  struct Case {
    const char* name;
    bool sixth_reel;
    int32_t gc_applied;
    int32_t pays;
  };
  for (const Case& c : {Case{"twenty lines", false, 1, 3 * line1.total},
                        Case{"sixth reel, GC landed", true, 12, 3 * line1.total * 12},
                        Case{"sixth reel, no GC", true, 1, 3 * line1.total}}) {
    SCOPED_TRACE(c.name);
    GameRecord r;
    r.stops = stops;
    r.bet = 3;
    r.sixth_reel = c.sixth_reel;
    r.lines_mask = c.sixth_reel ? B::LINE2TO20 : B::LINE1TO20;
    r.gc_applied = c.gc_applied;
    const RecalledGame g = GameHistory::Recalled(r, {}, 0);
    EXPECT_EQ(g.line_wins, (std::vector<LineWin>{{1, line1.found[0] - 1, c.pays}}));
    EXPECT_EQ(g.window[5][1], symbol_at(5, 7, 1));
  }
}

// A recalled game is shown as its own variant played it: variant 92 pays three tens 8 and has no
// GC at the sixth reel's position 5, whatever variant is in force now.
TEST_F(GameHistoryTest, ARecalledGameShowsItsOwnVariantsPaysAndSixthReel) {
  std::vector<int32_t> stops;  // line 1 pays three tens (row 29) and no other line pays
  for (int32_t tries = 0; stops.empty() && tries < 64000 * 40; ++tries) {
    std::vector<int32_t> s{tries % 40, tries / 40 % 40, tries / 1600 % 40, tries / 64000 % 40, 0,
                           4};
    for (s[4] = 0; s[4] < 40 && stops.empty(); ++s[4]) {
      const LineWins w = score_lines(window_at(s), B::LINE1TO20);
      if (w.found[0] == 30 && w.total == score_lines(window_at(s), B::LINE1).total) stops = s;
    }
  }
  ASSERT_FALSE(stops.empty());
  GameRecord r;
  r.stops = stops;
  r.bet = 2;
  r.lines_mask = B::LINE1TO20;
  for (const auto& [variant, pays, gc] :
       {std::tuple{"default", 20, B::SYM_GC}, std::tuple{"92", 16, B::SYM_BLANK}}) {
    r.math_variant = variant;
    const RecalledGame g = GameHistory::Recalled(r, {}, 0);
    EXPECT_EQ(g.line_wins, (std::vector<LineWin>{{1, 29, pays}})) << variant;
    EXPECT_EQ(g.window[5][1], gc) << variant << ": the sixth reel's position 5";
  }
}

}  // namespace
}  // namespace bv::game
