#include "server/writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/testing.h"

namespace bv::server {
namespace {

std::int64_t stored_scores(const std::filesystem::path& path) {
  Connection db(path);
  return db.query_int("SELECT count(*) FROM scores");
}

TEST(WriterTest, AFailedBatchIsRolledBackWholeAndLaterBatchesCommit) {
  testing::TempDir dir;
  auto path = dir.path() / "writer.db";
  WriteStore store(path);
  int rollbacks = 0;
  {
    Writer writer(store, [&](WriteStore&) { ++rollbacks; });
    auto failing = writer.submit([](WriteStore& s) {
      s.add_score({"first", 10, 0, "dev"});
      throw std::runtime_error("disc full");
    });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(rollbacks, 1);
    EXPECT_EQ(stored_scores(path), 0) << "the score written before the failure is rolled back";

    writer.submit([](WriteStore& s) { s.add_score({"second", 20, 0, "dev"}); }).get();
    EXPECT_EQ(stored_scores(path), 1) << "acknowledged means committed";
  }
  EXPECT_EQ(rollbacks, 1);
}

// A restore that fails leaves the writer running: batches fail until the restore succeeds.
TEST(WriterTest, AFailedRestoreIsRetriedAndHoldsBatchesBackUntilItWorks) {
  testing::TempDir dir;
  auto path = dir.path() / "writer.db";
  WriteStore store(path);
  int restores_failing = 2;
  Writer writer(store, [&](WriteStore&) {
    if (restores_failing-- > 0) throw std::runtime_error("cannot read the pots");
  });
  auto failing = writer.submit([](WriteStore&) { throw std::runtime_error("disc full"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
  auto held = writer.submit([](WriteStore& s) { s.add_score({"held", 10, 0, "dev"}); });
  EXPECT_THROW(held.get(), std::runtime_error) << "the restore failed again";
  writer.submit([](WriteStore& s) { s.add_score({"after", 20, 0, "dev"}); }).get();
  EXPECT_EQ(stored_scores(path), 1);
}

TEST(WriterTest, QueuedJobsAreFinishedBeforeTheWriterStops) {
  testing::TempDir dir;
  auto path = dir.path() / "writer.db";
  WriteStore store(path);
  std::vector<std::future<void>> pending;
  {
    Writer writer(store, [](WriteStore&) {});
    for (int i = 0; i < 200; ++i) {
      pending.push_back(writer.submit([i](WriteStore& s) { s.add_score({"n", i, 0, "dev"}); }));
    }
  }
  for (auto& done : pending) done.get();
  EXPECT_EQ(stored_scores(path), 200);
}

}  // namespace
}  // namespace bv::server
