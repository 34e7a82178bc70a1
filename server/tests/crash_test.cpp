// SIGKILL in the middle of a load loses no acknowledged write and leaves no half pot update:
// several kills a run, each at a random moment of the load, the books checked after every
// restart (an acknowledgement sent before its commit would show at some kill, not only at one).
#include <gmock/gmock.h>

#include <atomic>
#include <list>
#include <random>
#include <thread>

#include "server/testkit/books.h"
#include "server/testkit/load_client.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

constexpr int kThreads = 6;
constexpr int kKills = 4;
constexpr std::int64_t kStake = 7;
const testkit::PotTerms kTerms{{1000, 500, 250, 100}, 10'000};

class CrashTest : public OnBothDatabases {};

void add(testkit::Acknowledged& to, const testkit::Acknowledged& more) {
  to.scores.insert(to.scores.end(), more.scores.begin(), more.scores.end());
  to.stake += more.stake;
  to.stake_in_doubt += more.stake_in_doubt;
}

TEST_P(CrashTest, KilledAtRandomMomentsOfALoadKeepsEveryAcknowledgedWrite) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> kill_after(150, 900);  // posts into the round
  start({"pot_seeds=1000,500,250,100", "pot_share=0.01", "pot_win_chance=0"});
  testkit::Acknowledged acknowledged;
  std::list<std::vector<testkit::LoadClient>> rounds;  // every client ever, for the books
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    auto& clients = rounds.emplace_back();
    for (int t = 0; t < kThreads; ++t)
      clients.emplace_back(server().port(), kill * kThreads + t, kStake);
    std::atomic<std::size_t> steps{0};
    std::vector<std::thread> load;
    for (auto& client : clients) {
      load.emplace_back([&client, &steps] {
        while (client.step()) ++steps;
      });
    }
    // The kill lands a random number of posts into the load, however fast this machine is.
    const std::size_t at = kill_after(random);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (steps < at && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server().kill();
    for (auto& thread : load) thread.join();
    const auto round = testkit::all_acknowledged(clients);
    EXPECT_GT(round.scores.size(), 20u) << "the kill should come in the middle of the load";
    add(acknowledged, round);
    restart();
    EXPECT_THAT(body(client().get_max_pots(0)), ::testing::StartsWith("OK,"));
    auto books = testkit::check_books(*stored(), kTerms, acknowledged);
    EXPECT_TRUE(books.balanced) << books.report;
  }
  EXPECT_EQ(stop(), 0);
}

BV_ON_BOTH_DATABASES(CrashTest);

}  // namespace
}  // namespace bv::server
