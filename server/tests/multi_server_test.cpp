// Several servers on one PostgreSQL database, as behind a load balancer: stakes count once, a
// pot win is paid by one server only, and a server or the database failing mid-load loses
// nothing acknowledged.
#include <gmock/gmock.h>

#include <atomic>
#include <barrier>
#include <deque>
#include <memory>
#include <thread>

#include "server/routes.h"
#include "server/testkit/books.h"
#include "server/testkit/load_client.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using Clock = std::chrono::steady_clock;
using testkit::LoadClient;

constexpr std::int64_t kStake = 7;
const testkit::PotTerms kTerms{{1000, 500, 250, 100}, 10'000};

class SeveralServersTest : public ::testing::Test {
 protected:
  void start_servers(int count, std::vector<std::string> sets,
                     testkit::PostgresCluster& cluster = testkit::PostgresCluster::shared()) {
    db_ = cluster.fresh_database();
    testkit::Secrets secrets;
    sets.insert(sets.begin(), {"pot_ask_stake=0", "device_registrations_per_hour=0"});
    sets.insert(sets.end(), {"pot_seeds=1000,500,250,100", "pot_share=0.01",
                             "hmac_secret=" + secrets.hmac, "device_master_key=" + secrets.master});
    for (int i = 0; i < count; ++i) {
      servers_.push_back(std::make_unique<testkit::ServerProcess>(db_, sets));
    }
  }
  int port(int server) const { return servers_.at(server)->port(); }
  testkit::Books books(const std::vector<LoadClient>& clients) {
    return testkit::check_books(*open_database(db_, 1).reads, kTerms,
                                testkit::all_acknowledged(clients));
  }

  std::string db_;
  std::vector<std::unique_ptr<testkit::ServerProcess>> servers_;
};

std::string text(const httplib::Result& result) {
  return result ? result->body : "<no reply>";
}

// Runs `steps` posts on each client, each on a thread of its own.
void run_load(std::vector<LoadClient>& clients, int steps) {
  std::vector<std::thread> threads;
  for (auto& client : clients) {
    threads.emplace_back([&client, steps] {
      for (int i = 0; i < steps; ++i) client.step();
    });
  }
  for (auto& thread : threads) thread.join();
}

TEST_F(SeveralServersTest, StakesAndScoresPostedThroughThreeServersCountOnce) {
  start_servers(3, {"pot_win_chance=0"});
  std::vector<LoadClient> clients;
  for (int c = 0; c < 9; ++c) clients.emplace_back(port(c % 3), c, kStake);
  run_load(clients, 100);
  for (const auto& client : clients) EXPECT_EQ(client.errors, 0);
  auto checked = books(clients);
  EXPECT_TRUE(checked.balanced) << checked.report;
  EXPECT_EQ(testkit::all_acknowledged(clients).stake, 9 * 50 * kStake);
}

// Each round raises the pots, then both servers are asked for a win at the same moment (every
// question wins): the second to commit must see the pot the first reset. Were a pot paid twice,
// the wins would take out more than the pots ever held.
TEST_F(SeveralServersTest, TwoServersAskedForAWinAtOnceNeverBothPayTheSamePot) {
  start_servers(2, {"pot_win_chance=1", "pot_asks_per_minute=0"});
  testkit::GameClient feeder(port(0));
  std::deque<testkit::GameClient> askers;
  askers.emplace_back(port(0));
  askers.emplace_back(port(1));
  constexpr int kRounds = 60;
  std::int64_t stake = 0;
  int paid = 0;
  std::barrier together(2);
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_THAT(text(feeder.get_max_pots(10'000)), ::testing::StartsWith("OK,"));
    stake += 10'000;
    std::string replies[2];
    std::vector<std::thread> ask;
    for (int s = 0; s < 2; ++s) {
      ask.emplace_back([&, s] {
        together.arrive_and_wait();
        replies[s] = text(askers[s].ask_pot_win("winner" + std::to_string(s)));
      });
    }
    for (auto& thread : ask) thread.join();
    for (const auto& reply : replies) {
      ASSERT_THAT(reply, ::testing::StartsWith("OK,Pay,"));
      ++paid;
    }
  }
  auto stored = open_database(db_, 1).reads;
  EXPECT_EQ(stored->wins().size(), static_cast<std::size_t>(paid)) << "one record per payment";
  testkit::Acknowledged fed;
  fed.stake = stake;
  auto checked = testkit::check_books(*stored, kTerms, fed);
  EXPECT_TRUE(checked.balanced) << checked.report;
}

TEST_F(SeveralServersTest, OneServerKilledMidLoadLeavesTheOthersServingAndNothingLost) {
  start_servers(2, {"pot_win_chance=0.05"});
  std::vector<LoadClient> clients;
  for (int c = 0; c < 6; ++c) clients.emplace_back(port(c % 2), c, kStake);
  std::atomic<int> steps{0};
  std::vector<std::thread> threads;
  for (int c = 0; c < 6; ++c) {
    threads.emplace_back([&, c] {
      // The survivor's clients go on for a while after the kill.
      for (int i = 0; i < 400 && (clients[c].step() || c % 2 == 1); ++i) ++steps;
    });
  }
  while (steps < 300) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  servers_[0]->kill();
  for (auto& thread : threads) thread.join();
  for (int c = 1; c < 6; c += 2) EXPECT_EQ(clients[c].errors, 0) << "the other server went on";
  auto checked = books(clients);
  EXPECT_TRUE(checked.balanced) << checked.report;
}

// While the database is down every post fails (503 "database unavailable"), and none says OK;
// once it is back the server serves again by itself.
TEST_F(SeveralServersTest, ADatabaseRestartGivesErrorsMeanwhileAndTheServerRecovers) {
  testing::TempDir state;
  auto cluster = testkit::PostgresCluster::start(state.path() / "cluster");
  start_servers(1, {"pot_win_chance=0"}, cluster);
  httplib::Client probe("127.0.0.1", port(0));
  auto health = [&probe] {
    auto reply = probe.Get("/healthz");
    return reply ? reply->status : -1;
  };
  std::vector<LoadClient> clients;
  for (int c = 0; c < 3; ++c) clients.emplace_back(port(0), c, kStake);
  std::atomic<int> phase{0};  // 0 up, 1 down, 2 coming back
  std::atomic<int> ok_while_down{0}, ok_after{0};
  std::vector<std::thread> threads;
  for (auto& client : clients) {
    threads.emplace_back([&] {
      while (ok_after < 200) {
        int before = phase;
        int errors = client.errors;
        if (!client.step()) return;
        bool ok = client.errors == errors;
        if (ok && before == 1 && phase == 1) ++ok_while_down;
        if (ok && before == 2) ++ok_after;
      }
    });
  }
  auto wait_for = [](auto condition) {
    auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!condition() && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  wait_for([&] { return clients[0].latencies_us.size() > 100; });
  cluster.down();
  phase = 1;
  int errors_before = clients[0].errors;
  wait_for([&] { return clients[0].errors > errors_before + 20; });
  EXPECT_EQ(health(), 503) << "not ready while the database is down";
  auto refused = testkit::GameClient(port(0)).get_max_pots(kStake);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 503);
  EXPECT_EQ(refused->body, "ERROR database unavailable");
  phase = 2;  // before the start: a post that ends once it is back may well succeed
  cluster.up();
  wait_for([&] { return ok_after >= 200; });
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(ok_while_down, 0);
  EXPECT_GT(clients[0].errors, errors_before + 20) << "posts failed while the database was down";
  EXPECT_GE(ok_after, 200) << "the server did not recover";
  EXPECT_EQ(health(), 200);
  auto checked = books(clients);
  EXPECT_TRUE(checked.balanced) << checked.report;
}

// A post captured on its way to one server and sent to another within the window: the database
// has noted it with what it wrote, so the other server refuses it too (its own memory has never
// seen it).
TEST_F(SeveralServersTest, APostOneServerTookIsRefusedByTheOther) {
  start_servers(2, {"pot_win_chance=1", "pot_asks_per_minute=0"});
  const std::string secret = testkit::Secrets{}.device_key("dev");
  const std::vector<std::pair<const char*, httplib::Params>> posts = {
      {kPotPath, testkit::hmac_form(kPotPath,
                                    {{"CMD", "AskPotWin"},
                                     {"MODE", "LIVE"},
                                     {"PAR", ""},
                                     {"PARI", "0"},
                                     {"NAME", "victim"},
                                     {"uniquedevice", "dev"}},
                                    secret)},
      {kPostScorePath, testkit::hmac_form(kPostScorePath,
                                          {{"name", "ann"},
                                           {"score", "900"},
                                           {"score2", "0"},
                                           {"uniquedevice", "dev"},
                                           {"cmd", "NEWSCORE"}},
                                          secret)},
  };
  testkit::GameClient first(port(0)), second(port(1));
  for (const auto& [path, form] : posts) {
    EXPECT_EQ(first.post(path, form)->status, 200) << path;
    auto again = second.post(path, form);
    EXPECT_EQ(again->status, 403) << path;
    EXPECT_THAT(text(again), ::testing::HasSubstr("replayed")) << path;
  }
  auto stored = open_database(db_, 1);
  EXPECT_EQ(stored.reads->wins().size(), 1u);
  EXPECT_EQ(stored.reads->scores().size(), 1u);
}

}  // namespace
}  // namespace bv::server
