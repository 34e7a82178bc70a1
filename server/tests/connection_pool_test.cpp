#include "server/connection_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bv::server {
namespace {

struct FakeConnection {
  int serial;
};

class ConnectionPoolTest : public ::testing::Test {
 protected:
  ConnectionPool<FakeConnection> pool_{2, [this] {
                                         ++opened_;
                                         return std::make_unique<FakeConnection>(opened_.load());
                                       }};
  std::atomic<int> opened_{0};
};

// Queries beyond the bound wait for a connection instead of opening more (a PostgreSQL server
// allows only so many).
TEST_F(ConnectionPoolTest, NeverOpensMoreThanItsSizeAndReusesWhatItOpened) {
  std::atomic<int> running{0}, most{0};
  std::vector<std::thread> queries;
  for (int i = 0; i < 8; ++i) {
    queries.emplace_back([&] {
      pool_.with([&](FakeConnection&) {
        int now = ++running;
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --running;
        return 0;
      });
    });
  }
  for (auto& query : queries) query.join();
  EXPECT_EQ(opened_, 2);
  EXPECT_LE(most, 2);
}

// A connection whose query failed may be broken (the database restarted): the next query gets a
// fresh one.
TEST_F(ConnectionPoolTest, AConnectionWhoseQueryFailedIsReplaced) {
  EXPECT_EQ(pool_.with([](FakeConnection& c) { return c.serial; }), 1);
  EXPECT_THROW(pool_.with([](FakeConnection&) -> int { throw std::runtime_error("lost"); }),
               std::runtime_error);
  EXPECT_EQ(pool_.with([](FakeConnection& c) { return c.serial; }), 2);
  EXPECT_EQ(pool_.with([](FakeConnection& c) { return c.serial; }), 2);
}

}  // namespace
}  // namespace bv::server
