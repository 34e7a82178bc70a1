// SIGKILL in the middle of a load loses no acknowledged write and leaves no half pot update.
#include <gmock/gmock.h>

#include <atomic>
#include <set>
#include <thread>

#include "server/pot_bank.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

constexpr int kThreads = 6;
constexpr std::int64_t kStake = 7;

struct Acknowledged {
  std::vector<std::int64_t> scores;
  std::int64_t stake = 0;
};

// Posts scores and stake until the server goes away; keeps what the server acknowledged and
// counts the acknowledged scores of all threads in `acked_so_far`.
Acknowledged post_until_refused(int port, int thread, std::atomic<std::size_t>& acked_so_far) {
  testkit::GameClient client(port);
  Acknowledged acked;
  for (std::int64_t i = 0;; ++i) {
    std::int64_t score = thread * 10'000'000 + i;
    auto posted = client.post_score("NEWSCORE", "crash", score, "dev-" + std::to_string(thread));
    if (!posted) return acked;
    if (posted->body == "done") {
      acked.scores.push_back(score);
      ++acked_so_far;
    }
    auto pots = client.get_max_pots(kStake);
    if (!pots) return acked;
    if (pots->body.rfind("OK,", 0) == 0) acked.stake += kStake;
  }
}

class CrashTest : public OnBothDatabases {};

TEST_P(CrashTest, KilledMidLoadKeepsEveryAcknowledgedWrite) {
  start({"pot_seeds=1000,500,250,100", "pot_share=0.01", "pot_win_chance=0"});
  std::vector<Acknowledged> results(kThreads);
  std::vector<std::thread> load;
  std::atomic<std::size_t> acked_so_far{0};
  for (int t = 0; t < kThreads; ++t) {
    load.emplace_back(
        [&, t] { results[t] = post_until_refused(server().port(), t, acked_so_far); });
  }
  // The kill comes once the load is well under way, however fast this machine is.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (acked_so_far < 200 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  server().kill();
  for (auto& thread : load) thread.join();
  restart();
  EXPECT_THAT(body(client().get_max_pots(0)), ::testing::StartsWith("OK,"));
  EXPECT_EQ(stop(), 0);

  std::set<std::int64_t> stored;
  for (const auto& entry : this->stored()->scores()) stored.insert(entry.score);
  std::size_t acked_scores = 0;
  std::int64_t acked_stake = 0;
  for (const auto& result : results) {
    for (auto score : result.scores) EXPECT_TRUE(stored.count(score)) << "lost score " << score;
    acked_scores += result.scores.size();
    acked_stake += result.stake;
  }
  EXPECT_GT(acked_scores, 100u) << "the kill should come in the middle of the load";

  const std::int64_t seeds[] = {1000, 500, 250, 100};
  auto pots = this->stored()->pots();
  for (int i = 0; i < kPotCount; ++i) {
    std::int64_t stake_total = pots[i].stake_total;
    // At most one post per thread was in flight, committed but not acknowledged.
    EXPECT_GE(stake_total, acked_stake);
    EXPECT_LE(stake_total, acked_stake + kThreads * kStake);
    EXPECT_EQ(pots[i].value * kShareScale + pots[i].residue,
              seeds[i] * kShareScale + stake_total * 10'000)
        << "pot " << i << " does not match its stake";
  }
}

BV_ON_BOTH_DATABASES(CrashTest);

}  // namespace
}  // namespace bv::server
