/*
 * Checks which connection the registry gives up when it is full, without sockets or waiting. The
 * tests pass in the time of each event, and each connection's closer merely writes its name into a
 * shared list, so the list shows who was shed and in what order.
 */
#include "server/connection_registry.h"

#include <gtest/gtest.h>

namespace bv::server {
namespace {

using Clock = ConnectionRegistry::Clock;
using std::chrono::seconds;

class ConnectionRegistryTest : public ::testing::Test {
 protected:
  ConnectionRegistry::Closer closer(std::string name) {
    return [this, name] { closed.push_back(name); };
  }
  // Admits and runs the closers of those shed for it; the new id, 0 when refused.
  std::uint64_t admit(ConnectionRegistry& registry, const std::string& address,
                      const std::string& name, Clock::time_point now) {
    // The registry returns the closers of shed connections instead of running them, so they have
    // to be run here for `closed` to show anything.
    auto admission = registry.admit(address, closer(name), now);
    for (auto& close : admission.evicted) close();
    return admission.id;
  }
  const Clock::time_point t0 = Clock::now();
  std::vector<std::string> closed;
};

TEST_F(ConnectionRegistryTest, ANewConnectionTakesThePlaceOfTheOneLongestWithoutProgress) {
  // Three connections in total, two per address.
  ConnectionRegistry registry(3, 2);
  auto a1 = admit(registry, "a", "a1", t0);
  ASSERT_NE(admit(registry, "a", "a2", t0 + seconds(1)), 0u);
  registry.progress(a1, t0 + seconds(2));  // a byte from a1: a2 is now the slower
  EXPECT_NE(admit(registry, "a", "a3", t0 + seconds(3)), 0u) << "the new one is never refused";
  EXPECT_EQ(closed, std::vector<std::string>{"a2"}) << "per address, the one silent longest goes";

  // Only a1 and a3 are left, so b1 fills the third place and nobody is shed.
  auto b1 = admit(registry, "b", "b1", t0 + seconds(4));
  ASSERT_NE(b1, 0u);
  EXPECT_EQ(registry.size(), 3u);
  // Being handled exempts a1, though its last progress (second 2) is the oldest. Of the others a3
  // (second 3) is older than b1 (second 4), so a3 goes.
  registry.set_handling(a1, true, t0 + seconds(5));
  EXPECT_NE(admit(registry, "c", "c1", t0 + seconds(6)), 0u);
  EXPECT_EQ(closed.back(), "a3") << "in total, of any address; a1 is being handled";
  // Idle time restarts at second 7, so a1 is now the newest; b1 (4) goes before c1 (6). With a2
  // and a3 that makes three shed.
  registry.set_handling(a1, false, t0 + seconds(7));  // its reply went out: idle from now
  EXPECT_NE(admit(registry, "d", "d1", t0 + seconds(8)), 0u);
  EXPECT_EQ(closed.back(), "b1");
  EXPECT_EQ(registry.shed(), 3u);
}

TEST_F(ConnectionRegistryTest, OnlyWhenEveryConnectionIsHandledIsTheNewOneRefused) {
  ConnectionRegistry registry(2, 2);
  auto a1 = admit(registry, "a", "a1", t0);
  auto b1 = admit(registry, "b", "b1", t0);
  registry.set_handling(a1, true, t0);
  registry.set_handling(b1, true, t0);
  EXPECT_EQ(admit(registry, "c", "c1", t0), 0u);
  EXPECT_TRUE(closed.empty());

  // Removing a handled connection frees its place, so c1 gets in without shedding. b1 and c1 are
  // then the two that close_all() returns.
  registry.remove(a1);
  EXPECT_NE(admit(registry, "c", "c1", t0), 0u);
  EXPECT_EQ(registry.close_all().size(), 2u);
  EXPECT_EQ(admit(registry, "d", "d1", t0), 0u) << "a closed registry admits none";
}

}  // namespace
}  // namespace bv::server
