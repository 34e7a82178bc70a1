// SIGKILL in the middle of a load loses no acknowledged write and leaves no half pot update.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "server/testkit/books.h"
#include "server/testkit/load_client.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

constexpr int kThreads = 6;
constexpr std::int64_t kStake = 7;
const testkit::PotTerms kTerms{{1000, 500, 250, 100}, 10'000};

class CrashTest : public OnBothDatabases {};

TEST_P(CrashTest, KilledMidLoadKeepsEveryAcknowledgedWrite) {
  start({"pot_seeds=1000,500,250,100", "pot_share=0.01", "pot_win_chance=0"});
  std::vector<testkit::LoadClient> clients;
  for (int t = 0; t < kThreads; ++t) clients.emplace_back(server().port(), t, kStake);
  std::atomic<std::size_t> steps{0};
  std::vector<std::thread> load;
  for (auto& client : clients) {
    load.emplace_back([&client, &steps] {
      while (client.step()) ++steps;
    });
  }
  // The kill comes once the load is well under way, however fast this machine is.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (steps < 400 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  server().kill();
  for (auto& thread : load) thread.join();
  restart();
  EXPECT_THAT(body(client().get_max_pots(0)), ::testing::StartsWith("OK,"));
  EXPECT_EQ(stop(), 0);

  auto acknowledged = testkit::all_acknowledged(clients);
  EXPECT_GT(acknowledged.scores.size(), 100u) << "the kill should come in the middle of the load";
  auto books = testkit::check_books(*stored(), kTerms, acknowledged);
  EXPECT_TRUE(books.balanced) << books.report;
}

BV_ON_BOTH_DATABASES(CrashTest);

}  // namespace
}  // namespace bv::server
