/*
 * Checks the two ways a score can go: to a platform leaderboard when the player is signed in, or
 * to the game server when the sign-in fails. A fake service stands in for the leaderboard and has
 * to be set before open(), since the scene signs in as it loads. Its calls answer at once, so the
 * first test needs no waiting, while the second talks to a real server and does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/highscores/tests/high_scores_fixture.h"

namespace bv::game {
namespace {

// A signed-in player on a leaderboard of two scores; it records what the game reports.
class FakeLeaderboard : public LeaderboardService {
 public:
  // Kept outside the service, which is handed over to LeaderboardService, so that the test can
  // still read what was reported.
  struct Record {
    std::string board;
    int first = 0, last = 0;
    std::vector<int64_t> reported;
  };
  explicit FakeLeaderboard(Record& record) : record_(record) {}
  void authenticate(std::function<void(bool)> done) override { done(true); }
  std::string user_name() const override { return "Player One"; }
  std::string placeholder_name() const override { return "Unknown"; }
  void load_scores(const std::string& board, int first, int last,
                   std::function<void(std::vector<LeaderboardScore>)> done) override {
    record_.board = board;
    record_.first = first;
    record_.last = last;
    // The second score is 2^32 + 700; cut down to its low 32 bits it is 700, the value the test
    // expects in the table.
    done({{"u1", 9000}, {"u2", (int64_t{1} << 32) + 700}});
  }
  void load_profiles(const std::vector<std::string>& ids,
                     std::function<void(std::vector<std::string>)> done) override {
    std::vector<std::string> names;
    for (const auto& id : ids) names.push_back("name of " + id);
    done(names);
  }
  void report_score(const std::string&, int64_t value, std::function<void(bool)> done) override {
    record_.reported.push_back(value);
    done(true);
  }
  void show_leaderboard() override {}
  void show_achievements() override {}

 private:
  Record& record_;
};

class LeaderboardPathTest : public HighScoresFixture {
 protected:
  void TearDown() override {
    // The service outlives a single test, but it refers to this fixture's record_, so it has to go
    // before the fixture does; the next test also counts on finding none.
    LeaderboardService::set(nullptr);
    HighScoresFixture::TearDown();
  }
  FakeLeaderboard::Record record_;
};

TEST_F(LeaderboardPathTest, ASignedInPlayersScoreGoesToTheLeaderboardWithoutTypingAName) {
  LeaderboardService::set(std::make_unique<FakeLeaderboard>(record_));
  auto& view = open(800);
  EXPECT_EQ(view.ServerFound, Server::GAMECENTRE);
  EXPECT_EQ(view.state, State::IDLE) << "no name is typed on this path";
  EXPECT_EQ(record_.board, "Brightvault_L1");
  EXPECT_EQ(record_.first, 1);
  EXPECT_EQ(record_.last, 100);
  EXPECT_EQ(record_.reported, std::vector<int64_t>{800});
  EXPECT_EQ(view.GScores[0].UserName, "name of u1");
  // 800 lies between the loaded 9000 and 700, so it lands at index 1 and moves 700 down to index
  // 2.
  EXPECT_EQ(view.GScores[1].Score, 800) << "the new score above the cut-down 700";
  EXPECT_EQ(view.GScores[1].UserName, "Player One");
  EXPECT_EQ(view.GScores[2].Score, 700);
  EXPECT_EQ(view.GScores[3].UserName, kEmptyName) << "entries past the board keep their values";
  EXPECT_EQ(view.LScores[0].UserName, "Player One");
  EXPECT_TRUE(view.GameCenterButtons->active_self());
  EXPECT_EQ(HttpClient::get().in_flight(), 0u) << "nothing went to the game server";
}

// No service is set here, which the scene treats as a failed sign-in.
TEST_F(LeaderboardPathTest, AFailedSignInFallsBackToTheGameServerAndAsksForAName) {
  start_server();
  auto& view = open(650);
  EXPECT_EQ(view.ServerWanted, Server::OURSERVER);
  EXPECT_EQ(view.state, State::SHOWINGKEYBOARD);
  EXPECT_FALSE(view.GameCenterButtons->active_self());
  key("z");
  key("done");
  ASSERT_TRUE(step_until([&] { return idle() && view.ServerFound == Server::OURSERVER; }));
  // The server keeps the name "Z" as typed; it turns into "Unknown" only when ParseServerTable()
  // reads the reply.
  EXPECT_EQ(server_table(), "Z\t650\t0\n");
  EXPECT_EQ(view.GScores[0].UserName, "Unknown") << "the server's one-letter name";
}

}  // namespace
}  // namespace bv::game
