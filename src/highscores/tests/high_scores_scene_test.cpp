/*
 * Drives the real high-scores scene through name entry, paging, highlighting and fetching, and
 * checks the view, the secured store and the server's own table. Stored tables and the server have
 * to be in place before open(), because the scene takes the waiting score and starts its requests
 * as it loads. Results that depend on a reply are awaited with step_until(), since HTTP is polled
 * at the end of each frame. The server tests at the end run once for each signing protocol.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/testing/testing.h"
#include "server/testkit/http.h"
#include "src/highscores/tests/high_scores_fixture.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

class HighScoresSceneTest : public HighScoresFixture {
 protected:
  // The global and local tables stored with 100 entries of 1000, 990, …, 10.
  static void store_full_tables() {
    for (const char* kind : {"LScore", "GScore"})
      for (int i = 0; i < MAXENTRIES; ++i) {
        // Entry i scores 1000 - 10 * i, so entry 22 has 780 and entry 99 has 10; the tests choose
        // their scores to fall between or below these.
        SecuredPlayerPrefs::SetInt(std::to_string(i) + kind, 1000 - 10 * i);
        SecuredPlayerPrefs::SetString(std::to_string(i) + kind + "Name", "P" + std::to_string(i));
      }
    SecuredPlayerPrefs::Save();
  }
};

TEST_F(HighScoresSceneTest, FirstRunStoresAllTwoHundredEntriesEmpty) {
  auto& view = open(0);
  for (const char* kind : {"LScore", "GScore"})
    for (int i = 0; i < MAXENTRIES; ++i) {
      ASSERT_TRUE(SecuredPlayerPrefs::HasKey(std::to_string(i) + kind)) << i << kind;
      // The default "?" would come back for a missing key, so a match shows that the empty name
      // was really stored.
      EXPECT_EQ(SecuredPlayerPrefs::GetString(std::to_string(i) + kind + "Name", "?"), kEmptyName);
    }
  EXPECT_EQ(view.state, State::IDLE) << "no score: no keyboard";
  EXPECT_EQ(view.ServerWanted, Server::OURSERVER) << "the leaderboard did not sign in";
  EXPECT_EQ(view.ServerFound, Server::MISSING) << "no game server set";
  EXPECT_EQ(shown_rows(view).front(), "1 - Empty - 00000000");
}

TEST_F(HighScoresSceneTest, NameEntryTakesTenCharactersDeletesAndAddsTheScoreOnDone) {
  auto& view = open(4321);
  EXPECT_EQ(view.state, State::SHOWINGKEYBOARD);
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("CurrentScore", -1), 0) << "taken when the scene starts";
  key("del");
  EXPECT_EQ(view.Player.UserName, "") << "delete on an empty name";
  // Ten keys, the space among them, fill the name to its limit; the lower-case key names type
  // upper-case letters.
  for (const char* k : {"a", "b", "c", "1", "2", "3", "space", "x", "y", "z"}) key(k);
  EXPECT_EQ(view.Player.UserName, "ABC123 XYZ");
  key("q");
  EXPECT_EQ(view.Player.UserName, "ABC123 XYZ") << "an eleventh character";
  key("del");
  EXPECT_EQ(view.NameLabel->text, "ABC123 XY");
  do_key(World::find("Keyboard/NameBox"));  // not a key: nothing
  EXPECT_EQ(view.Player.UserName, "ABC123 XY");
  key("done");
  EXPECT_EQ(view.state, State::IDLE);
  EXPECT_EQ(SecuredPlayerPrefs::GetString("SaveName", ""), "ABC123 XY");
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("SaveScore", 0), 4321);
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("Highest", 0), 4321);
  // The score enters both tables, the global one too, although no game server is set.
  EXPECT_EQ(SecuredPlayerPrefs::GetString("0LScoreName", ""), "ABC123 XY");
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("0GScore", 0), 4321);
  key("done");
  EXPECT_EQ(SecuredPlayerPrefs::GetString("1LScoreName", ""), kEmptyName)
      << "keys type nothing once the keyboard has gone";
}

// A name left blank is kept as "" and not replaced by kEmptyName, which marks entries without a
// score.
TEST_F(HighScoresSceneTest, DoneWithAnEmptyNameAddsTheScoreUnderAnEmptyName) {
  auto& view = open(70);
  key("done");
  EXPECT_EQ(view.LScores[0].UserName, "");
  EXPECT_EQ(view.LScores[0].Score, 70);
}

TEST_F(HighScoresSceneTest, PagesCycleThroughTenPagesWhateverTheRowCount) {
  store_full_tables();
  auto& view = open(0);
  // Nine presses lead from page 0 to page 9, whose first row is entry 9 * 10 = 90, shown as
  // position 91 with the score 1000 - 900 = 100.
  for (int i = 0; i < 9; ++i) view.OnNextPressed();
  const auto rows = shown_rows(view);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front(), "91 P90 00000100");
  EXPECT_EQ(rows.back(), "100 P99 00000010");
  // The tenth press wraps round to page 0.
  view.OnNextPressed();
  EXPECT_EQ(view.page, 0);
  EXPECT_EQ(shown_rows(view).front(), "1 P0 00001000");
  // With twelve rows page 9 would start at 109: nothing of it exists.
  view.NumRows = 12;
  view.page = 8;
  // Both lists are emptied before awake() makes the new rows, so shown_rows() no longer looks at
  // the old ten.
  view.RowItems.clear();
  view.RowItemsItem.clear();
  view.awake();  // the rows again, twelve of them
  view.OnNextPressed();
  EXPECT_EQ(view.page, 9);
  EXPECT_TRUE(shown_rows(view).empty());
}

// Index 23 lies on page 23 / 10 = 2 in row 23 % 10 = 3, counted from 0, which is the fourth row on
// screen.
TEST_F(HighScoresSceneTest, ANewLocalScoreAtIndex23HighlightsRowFourOfPageTwo) {
  store_full_tables();
  auto& view = open(775);  // between 780 (index 22) and 770 (index 23)
  key("done");
  view.OnLocalPressed();
  EXPECT_EQ(view.page, 2);
  EXPECT_EQ(view.Lhighlightidx, 23);
  for (int row = 0; row < view.NumRows; ++row)
    EXPECT_EQ(view.RowItemsItem[size_t(row)]->NameSprite->sprite_name,
              row == 3 ? HighScoresView::kHighlightHighest : HighScoresView::kScoreBox);
  EXPECT_EQ(view.RowItemsItem[3]->ScoreLabel->text, "00000775");
}

TEST_F(HighScoresSceneTest, AScoreBelowAllEntriesLeavesTheTablesButIsStored) {
  store_full_tables();
  start_server();
  auto& view = open(5);
  // Lets the requests made on opening finish first, so that the later wait is for those that
  // "done" starts.
  ASSERT_TRUE(step_until([&] { return idle(); }));
  key("done");
  // The lowest stored score is 10, so InsertScore() returns -1 for 5 and entry 99 stays in both
  // tables.
  EXPECT_EQ(view.GScores[99].Score, 10);
  EXPECT_EQ(view.LScores[99].UserName, "P99");
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("SaveScore", 0), 5);
  EXPECT_EQ(view.Lhighlightidx, 0) << "nothing to highlight";
  ASSERT_TRUE(step_until([&] { return idle() && view.ServerFound == Server::OURSERVER; }));
  // The record starts with a tab because no name was typed.
  EXPECT_EQ(server_table(), "\t5\t0\n") << "sent all the same";
}

TEST_F(HighScoresSceneTest, WithNoNetworkTheStoredTablesShowAndTheServerIsMissing) {
  store_full_tables();
  GameSettings::server_url = "http://127.0.0.1:1";  // nothing listens there
  auto& view = open(0);
  ASSERT_TRUE(step_until([&] { return view.ServerFound == Server::MISSING; }));
  // Both stored tables hold the same entries, so the rows alone could not tell which one is
  // showing; this flag does.
  EXPECT_EQ(view.ShowingLocal, false);
  EXPECT_EQ(shown_rows(view).front(), "1 P0 00001000");
}

// A server that answers every post with an error status and a body in the table's format, as a
// proxy's error page might: the body must not be read as the table.
TEST_F(HighScoresSceneTest, AFailedFetchWithABodyIsMissingAndKeepsTheTable) {
  store_full_tables();
  httplib::Server proxy;
  // One request per connection, so that no idle kept-alive connection delays stop() and the join
  // below.
  proxy.set_keep_alive_max_count(1);
  proxy.Post(".*", [](const httplib::Request&, httplib::Response& res) {
    res.status = 502;
    // ParseServerTable() would accept this body as one record and put it at the top, so only the
    // status tells the game that the fetch failed.
    res.set_content("Proxy\t99999\t0\n", "text/plain");
  });
  const int port = proxy.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { proxy.listen_after_bind(); });
  GameSettings::server_url = "http://127.0.0.1:" + std::to_string(port);
  auto& view = open(0);
  // The result is kept and asserted only after the join: a failing ASSERT returns at once, and
  // destroying a thread that is still joinable ends the whole program.
  const bool missing = step_until([&] { return view.ServerFound == Server::MISSING && idle(); });
  proxy.stop();
  serving.join();
  ASSERT_TRUE(missing);
  EXPECT_EQ(view.GScores[0].UserName, "P0");
  EXPECT_EQ(SecuredPlayerPrefs::GetString("0GScoreName", ""), "P0");
}

// GetParam() is the protocol that start_server() sets on the server, the test client and the game
// alike, so all three sign in the same way.
class HighScoresServerTest : public HighScoresSceneTest,
                             public ::testing::WithParamInterface<server::Protocol> {};

TEST_P(HighScoresServerTest, ATypedNameReachesTheServersTableAndComesBack) {
  start_server(GetParam());
  // Posted by the test client and not by the game, so this entry is known to the server alone.
  ASSERT_EQ(client_->post_score("NEWSCORE", "Other", 500, "other-device")->body, "done");
  auto& view = open(1234);
  for (const char* k : {"a", "n", "n"}) key(k);
  key("done");
  // The name by itself is not enough to wait for, as "done" also puts the score into the game's
  // own copy of the table; idle() makes sure that the replies are in.
  ASSERT_TRUE(step_until([&] { return idle() && view.GScores[0].UserName == "ANN"; }));
  EXPECT_EQ(view.ServerFound, Server::OURSERVER);
  EXPECT_EQ(server_table(), "ANN\t1234\t0\nOther\t500\t0\n");
  // The game's store started out empty, so "Other" can only have come from the server.
  EXPECT_EQ(view.GScores[1].UserName, "Other");
  EXPECT_EQ(view.GScores[2].UserName, kEmptyName);
  EXPECT_EQ(shown_rows(view).front(), "1 ANN 00001234");
}

// With a score of 0 waiting, the scene skips name entry but still fetches, so the seeded record
// has to arrive in GScores[0].
TEST_P(HighScoresServerTest, NoPendingScoreOpensTheTablesAndPostsNoScore) {
  start_server(GetParam());
  ASSERT_EQ(client_->post_score("NEWSCORE", "Other", 500, "other-device")->body, "done");
  auto& view = open(0);
  ASSERT_TRUE(step_until([&] { return idle() && view.ServerFound == Server::OURSERVER; }));
  EXPECT_EQ(view.state, State::IDLE);
  EXPECT_EQ(server_table(), "Other\t500\t0\n") << "only the validation and the fetch went out";
  EXPECT_EQ(view.GScores[0].UserName, "Other");
  EXPECT_TRUE(view.FrameContents->active_self());
}

INSTANTIATE_TEST_SUITE_P(Protocols, HighScoresServerTest,
                         ::testing::Values(server::Protocol::Md5, server::Protocol::Hmac),
                         [](const auto& info) {
                           // The returned text becomes the suffix of each test's name, which makes
                           // a failing protocol easy to spot and to select with a filter.
                           return info.param == server::Protocol::Md5 ? "md5" : "hmac";
                         });

}  // namespace
}  // namespace bv::game
