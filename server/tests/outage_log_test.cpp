/*
 * Feeds the same database failure to the outage logger many times within a moment and once more
 * after its second has passed, catching the lines in a sink of its own.
 */
#include "server/outage_log.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"

namespace bv::server {
namespace {

// However many requests find the database down, the log says so at most once a second.
TEST(OutageLogTest, AnOutageIsLoggedAtMostOnceASecondWithTheFailuresNotNamed) {
  std::vector<std::string> lines;
  auto previous =
      Log::set_sink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const DatabaseError down("cannot connect to PostgreSQL: refused",
                           DatabaseError::Kind::Unavailable);
  for (int i = 0; i < 500; ++i) log_unavailable(down);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "database unavailable: cannot connect to PostgreSQL: refused");
  // Just over the one-second limit. Of the 500 failures the first was logged, which leaves 499 for
  // the next line to count.
  std::this_thread::sleep_for(std::chrono::milliseconds(1050));
  log_unavailable(down);
  Log::set_sink(previous);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[1], ::testing::HasSubstr("(499 more failures since the last line)"));
}

}  // namespace
}  // namespace bv::server
