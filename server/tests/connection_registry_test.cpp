/*
 * Takes a registry with room for three connections, two per address, through one sequence in which
 * each step builds on the places the last one left. Times are passed in, so idle periods need no
 * waiting.
 */
#include "server/connection_registry.h"

#include <gtest/gtest.h>

namespace bv::server {
namespace {

using Clock = ConnectionRegistry::Clock;

TEST(ConnectionRegistryTest, CapsGiveWayOnlyToTheLongestIdleConnection) {
  ConnectionRegistry registry(3, 2);
  const auto t0 = Clock::now();
  std::vector<std::string> closed;
  // Evicted closers are handed back for the caller to run; `closed` records which ones ran.
  auto closer = [&](std::string name) { return [&closed, name] { closed.push_back(name); }; };
  auto a1 = registry.admit("a", closer("a1"), t0).id;
  auto a2 = registry.admit("a", closer("a2"), t0).id;
  ASSERT_NE(a1, 0u);
  ASSERT_NE(a2, 0u);
  EXPECT_EQ(registry.admit("a", closer("a3"), t0).id, 0u) << "per address, none idle";

  // a2 was admitted after a1 but is idle longer, so evicting by age of admission would fail here.
  registry.set_idle(a2, true, t0);
  registry.set_idle(a1, true, t0 + std::chrono::seconds(1));
  auto a3 = registry.admit("a", closer("a3"), t0);
  ASSERT_NE(a3.id, 0u);
  ASSERT_EQ(a3.evicted.size(), 1u);
  a3.evicted[0]();
  EXPECT_EQ(closed, std::vector<std::string>{"a2"}) << "the one idle longest goes";

  auto b1 = registry.admit("b", closer("b1"), t0).id;
  ASSERT_NE(b1, 0u);
  EXPECT_EQ(registry.size(), 3u);
  // With a1 busy again and a3 never idle, b1 alone can give way. Address b is below its own cap,
  // so it is the total of three that forces the eviction.
  registry.set_idle(a1, false, t0);
  registry.set_idle(b1, true, t0);
  auto b2 = registry.admit("b", closer("b2"), t0);
  EXPECT_NE(b2.id, 0u) << "in total, an idle one of any address gives way";
  EXPECT_EQ(b2.evicted.size(), 1u);
  EXPECT_EQ(registry.admit("c", closer("c1"), t0).id, 0u) << "full and none idle";

  registry.remove(a1);
  EXPECT_NE(registry.admit("c", closer("c1"), t0).id, 0u);
  // The three are a3, b2 and c1.
  EXPECT_EQ(registry.close_all().size(), 3u);
  EXPECT_EQ(registry.admit("d", closer("d1"), t0).id, 0u) << "a closed registry admits none";
}

}  // namespace
}  // namespace bv::server
