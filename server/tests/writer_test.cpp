/*
 * Runs a Writer over a SQLite database in a temporary directory and checks what the futures from
 * submit promise. Jobs run on the writer's own thread, so a test waits on the futures before it
 * looks at the outcome. Stored scores and pots are read through a separate SqliteReadStore, not
 * through the store being written. The cases are rollback of a whole batch, the rerun after a
 * conflict, repeated signed posts and the emptying of the queue at destruction.
 */
#include "server/writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/testing/testing.h"
#include "server/sqlite_store.h"

namespace bv::server {
namespace {

class WriterTest : public ::testing::Test {
 protected:
  std::size_t stored_scores() { return SqliteReadStore(path_, 1).scores().size(); }

  // Declaration order matters: path_ is built from dir_ and store_ from path_. Destruction runs
  // the other way, so the store goes before its directory object.
  testing::TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "writer.db";
  SqliteWriteStore store_{path_};
};

TEST_F(WriterTest, AFailedBatchIsRolledBackWholeAndLaterBatchesCommit) {
  Writer writer(store_, {});
  auto failing = writer.submit([](Transaction& t) {
    t.add_score({"first", 10, 0, "dev"});
    throw std::runtime_error("disc full");
  });
  EXPECT_THROW(failing.get(), std::runtime_error);
  EXPECT_EQ(stored_scores(), 0u) << "the score written before the failure is rolled back";

  writer.submit([](Transaction& t) { t.add_score({"second", 20, 0, "dev"}); }).get();
  EXPECT_EQ(stored_scores(), 1u) << "acknowledged means committed";
}

// A collision with another server's transaction runs the whole batch again; any other database
// error fails it at once.
TEST_F(WriterTest, ABatchRolledBackForAConflictRunsAgainAndCommitsOnce) {
  store_.prepare_pots({100, 100, 100, 100}, kShareScale);
  Writer writer(store_, {.share_millionths = kShareScale, .win_chance = 0});
  int runs = 0;
  writer
      .submit([&](Transaction& t) {
        t.contribute(5);
        t.add_score({"retried", 10, 0, "dev"});
        // Thrown after the stake and the score were handed over, so the rerun would show them
        // twice if anything survived the first run. The pot must end at 100 + 5 = 105, not 110.
        if (++runs == 1)
          throw DatabaseError("could not serialize access", DatabaseError::Kind::Conflict);
      })
      .get();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(stored_scores(), 1u);
  EXPECT_EQ(SqliteReadStore(path_, 1).pots()[0].value, 105) << "the stake counted once";

  auto broken = writer.submit([&](Transaction&) { throw DatabaseError("connection lost"); });
  EXPECT_THROW(broken.get(), DatabaseError);
  EXPECT_EQ(runs, 2);
}

// The batch's signed posts are noted in one statement before its jobs run: a post sent twice
// that lands in one batch is new only once, and one noted by an earlier batch not at all.
TEST_F(WriterTest, APostTwiceInOneBatchOrNotedBeforeIsSeenOnce) {
  Writer writer(store_, {});
  const SignedPost post{0xfeed, 1'000, 0};
  std::promise<void> release;
  // Once this job runs it blocks the writer thread, so posts submitted meanwhile pile up and are
  // taken as one batch. The future is shared because std::function needs a copyable callable.
  auto held = writer.submit([gate = release.get_future().share()](Transaction&) { gate.wait(); });
  std::vector<bool> fresh(3);
  std::vector<std::future<void>> jobs;
  for (int i = 0; i < 2; ++i) {
    jobs.push_back(
        writer.submit([&fresh, i, post](Transaction& t) { fresh[i] = t.first_sight(post); },
                      Writer::UsesPots::No, post));
  }
  release.set_value();
  held.get();
  // The jobs write `fresh` on the writer thread; waiting here makes it safe to read below.
  for (auto& job : jobs) job.get();
  writer.submit([&](Transaction& t) { fresh[2] = t.first_sight(post); }, Writer::UsesPots::No, post)
      .get();
  EXPECT_EQ(fresh, (std::vector<bool>{true, false, false}));
}

TEST_F(WriterTest, QueuedJobsAreFinishedBeforeTheWriterStops) {
  std::vector<std::future<void>> pending;
  {
    Writer writer(store_, {});
    for (int i = 0; i < 200; ++i) {
      pending.push_back(writer.submit([i](Transaction& t) { t.add_score({"n", i, 0, "dev"}); }));
    }
  }
  // The futures outlive the writer. Its destructor has joined the thread by now, so get() does not
  // block, but it would rethrow the error of a failed batch.
  for (auto& done : pending) done.get();
  EXPECT_EQ(stored_scores(), 200u);
}

}  // namespace
}  // namespace bv::server
