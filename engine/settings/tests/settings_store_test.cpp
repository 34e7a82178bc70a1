/*
 * Runs the settings store on real files in a temporary folder. The fixture gives the path, writes
 * raw text without going through the store, and parses what is on disc. Many tests open a second
 * store on the same path, which shows that a value went through the file and not just through
 * memory. The last test forks a child that saves in a loop, kills it, and checks that the file
 * left behind is one complete save.
 */
#include "engine/settings/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "engine/platform/files.h"
#include "engine/testing/testing.h"

namespace bv {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_.path() / "settings.json"; }
  // Returns void because ASSERT_EQ can only be used in a function that does.
  void write_file(const std::string& text) { ASSERT_EQ(files::write_atomic(file(), text), ""); }
  nlohmann::json file_json() const { return nlohmann::json::parse(*files::read_all(file())); }

  testing::TempDir dir_;
};

TEST_F(SettingsStoreTest, ValuesSurviveANewInstance) {
  {
    SettingsStore store(file());
    store.set_int("LinesIdx", 3);
    store.set_int("Min", std::numeric_limits<int32_t>::min());
    store.set_int("Max", std::numeric_limits<int32_t>::max());
    store.set_string("message", "Jackpot \xE2\x82\xAC \"quoted\"\n& more");
    // The byte E9 opens a three-byte UTF-8 sequence that is never completed. Memory keeps it as
    // given; the save writes U+FFFD, which is the EF BF BD expected below.
    store.set_string("bad", "caf\xE9");
    store.set_int("gone", 1);
    store.delete_key("gone");
  }
  SettingsStore again(file());
  EXPECT_EQ(again.get_int("LinesIdx", -1), 3);
  EXPECT_EQ(again.get_int("Min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again.get_int("Max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(again.get_string("message"), "Jackpot \xE2\x82\xAC \"quoted\"\n& more");
  EXPECT_EQ(again.get_string("bad"), "caf\xEF\xBF\xBD");  // not UTF-8: the bad byte is replaced
  EXPECT_FALSE(again.has_key("gone"));
  EXPECT_EQ(again.get_int("gone", 7), 7);

  again.delete_all();
  // The temporary store reads the file that delete_all has just written.
  EXPECT_FALSE(SettingsStore(file()).has_key("LinesIdx"));
}

TEST_F(SettingsStoreTest, IntsAndStringsAreDistinctKinds) {
  write_file(R"({"big": 4294967296, "neg": -5, "real": 1.5, "list": [1, 2], "text": "12"})");
  SettingsStore store(file());
  // 4294967296 is 2^32, so cutting it to 32 bits would give 0; the default of -1 tells a refusal
  // from such a cut.
  EXPECT_EQ(store.get_int("big", -1), -1);
  EXPECT_EQ(store.get_int("neg", 0), -5);
  EXPECT_EQ(store.get_string("neg", "d"), "d");
  EXPECT_EQ(store.get_int("real", -1), -1);
  EXPECT_EQ(store.get_int("text", -1), -1);
  EXPECT_EQ(store.get_string("text"), "12");
  EXPECT_TRUE(store.has_key("list"));

  store.set_int("text", 12);  // same digits, other kind: must be stored as an int
  SettingsStore again(file());
  EXPECT_EQ(again.get_int("text", -1), 12);
  // Members of kinds the store does not write are kept as they were.
  EXPECT_EQ(file_json()["real"], 1.5);
  EXPECT_EQ(file_json()["list"], nlohmann::json({1, 2}));
}

TEST_F(SettingsStoreTest, DamagedFileIsLoggedAndReplacedByAnEmptyStore) {
  // 1e999 is valid JSON whose number overflows: the parser throws another kind of error.
  for (const char* text :
       {"{\"a\": 1", "not json", "", "[1, 2]", "42", "\"x\"", "{\"a\": 1e999}"}) {
    write_file(text);
    // The capture has to exist before the store, because the constructor does the logging.
    testing::LogCapture log;
    SettingsStore store(file());
    EXPECT_TRUE(log.contains(file().string())) << text;
    // Two of the texts name this key before they go wrong, so nothing of a half-read object may
    // reach the store.
    EXPECT_FALSE(store.has_key("a")) << text;
    store.set_int("a", 2);
    EXPECT_EQ(file_json(), nlohmann::json({{"a", 2}})) << text;
  }
}

// A FIFO would hang the start and a link to /dev/zero fill the memory: both, and a file over the
// cap, are logged as damaged without being read, and the next save puts a real file in place.
TEST_F(SettingsStoreTest, AnythingButASaneRegularFileIsLoggedAndReplaced) {
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> put;
  } cases[] = {
      {"fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"huge",
       [](const auto& p) { std::filesystem::resize_file(p, SettingsStore::kFileLimit + 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("{}");
    // mkfifo and create_symlink fail on a path that exists, so the file makes way for them. The
    // huge case needs it to stay: resize_file stretches it to 1048577 bytes, one over the limit.
    if (std::string(c.what) != "huge") std::filesystem::remove(file());
    c.put(file());
    testing::LogCapture log;
    SettingsStore store(file());
    // Fatal on a mismatch, so the indexing below is reached only with a line to look at.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].starts_with("Settings file " + file().string() + " cannot be read"))
        << log.lines()[0];
    store.set_int("a", 2);
    EXPECT_EQ(file_json(), nlohmann::json({{"a", 2}}));
  }
}

TEST_F(SettingsStoreTest, MissingFileIsSilentlyEmpty) {
  testing::LogCapture log;
  SettingsStore store(file());
  EXPECT_FALSE(store.has_key("VolumeSet"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, WriteErrorIsLoggedAndRetried) {
  // The folder is not created yet, which is what makes the first write fail.
  auto folder = dir_.path() / "later";
  testing::LogCapture log;
  SettingsStore store(folder / "settings.json");
  store.set_int("BetIdx", 4);
  EXPECT_TRUE(log.contains((folder / "settings.json").string()));
  EXPECT_EQ(store.get_int("BetIdx"), 4);
  EXPECT_TRUE(store.dirty());

  // The value stayed in memory and the store stayed dirty, so with the folder in place a plain
  // save_if_dirty is enough.
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(store.save_if_dirty());
  EXPECT_EQ(SettingsStore(folder / "settings.json").get_int("BetIdx"), 4);
}

TEST_F(SettingsStoreTest, UnchangedValueWritesNothing) {
  SettingsStore store(file());
  store.set_int("DefaultView", 1);
  // With the file gone, a needless write would show by bringing it back.
  std::filesystem::remove(file());
  store.set_int("DefaultView", 1);
  store.delete_key("never-set");
  EXPECT_FALSE(std::filesystem::exists(file()));
  store.set_int("DefaultView", 0);
  EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(SettingsStoreTest, DeferredSavesWriteOnceAtSaveIfDirtyOrDestruction) {
  {
    SettingsStore store(file());
    store.set_deferred_saves(true);
    store.set_int("Curpos0", 10);
    store.set_int("Curpos1", 20);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(store.save_if_dirty());
    // The first store is still alive here, so the value can only have come from save_if_dirty and
    // not from the destructor.
    EXPECT_EQ(SettingsStore(file()).get_int("Curpos1"), 20);
    // Left unsaved on purpose, for the destructor to write.
    store.set_int("Curpos2", 30);
  }
  EXPECT_EQ(SettingsStore(file()).get_int("Curpos2"), 30);
}

TEST_F(SettingsStoreTest, ABatchWritesOnceAtItsEndAndLeavesADeferringStoreDeferred) {
  SettingsStore store(file());
  {
    SettingsStore::Batch batch(store);
    store.set_int("AUTO_VTP", 10);
    store.set_int("AUTO_WON", 20);
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing written inside the batch";
  }
  EXPECT_EQ(SettingsStore(file()).get_int("AUTO_WON"), 20);
  EXPECT_FALSE(store.deferred_saves());

  store.set_deferred_saves(true);
  {
    // This batch finds saves already deferred, so its end neither writes nor turns deferral off:
    // memory holds 30 while the file keeps 20.
    SettingsStore::Batch batch(store);
    store.set_int("AUTO_WON", 30);
  }
  EXPECT_TRUE(store.deferred_saves());
  EXPECT_EQ(SettingsStore(file()).get_int("AUTO_WON"), 20) << "the deferring owner saves";
  EXPECT_TRUE(store.dirty());
}

TEST_F(SettingsStoreTest, ProcessWideStoreFollowsBind) {
  SettingsStore::bind(file());
  SettingsStore::get().set_int("RunCount", 5);
  EXPECT_EQ(SettingsStore::get().file(), file());
  // Destroys the first store, so get is called afresh afterwards instead of keeping a reference.
  SettingsStore::bind(dir_.path() / "other.json");
  EXPECT_FALSE(SettingsStore::get().has_key("RunCount"));
  EXPECT_EQ(SettingsStore(file()).get_int("RunCount"), 5);
}

// A child saves 50 keys, all holding the same counter, as fast as it can and is killed at a
// random moment; whatever the parent then loads must be one whole save.
TEST_F(SettingsStoreTest, KillDuringSaveLeavesAWholeFile) {
  constexpr int kKeys = 50;
  {
    SettingsStore seed(file());
    // The keys go out in one write when the seed ends, so even a child killed before its first
    // save leaves a file with every key at 0.
    seed.set_deferred_saves(true);
    for (int k = 0; k < kKeys; ++k) seed.set_int("key" + std::to_string(k), 0);
  }
  // A fixed seed gives the same series of delays in each run, though where the kill lands still
  // depends on timing.
  std::mt19937 rng(12345);
  for (int round = 0; round < 40; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store(file());
      // Without deferral each set_int would write the file itself, and a complete file could then
      // hold key0 at 8 and key1 still at 7, which the check below would take for a torn save.
      store.set_deferred_saves(true);
      // Carries on from the last complete save. The loop has no exit, so the child never returns
      // into the test framework and ends only by the signal.
      for (int32_t n = store.get_int("key0") + 1;; ++n) {
        for (int k = 0; k < kKeys; ++k) store.set_int("key" + std::to_string(k), n);
        store.save();
      }
    }
    // Between 500 and 4499 microseconds, to spread the kills over different stages of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 4000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // The child has been waited for, so nothing else is writing the file while it is loaded.
    testing::LogCapture log;
    SettingsStore loaded(file());
    // The message is built only when the assertion fails, so there is a first line to quote.
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0];
    const int32_t n = loaded.get_int("key0", -1);
    ASSERT_GE(n, 0) << "round " << round;
    // Keys are compared with key0 and not with a fixed number, as the parent cannot know how far
    // the child got; any difference means two saves were mixed.
    for (int k = 1; k < kKeys; ++k) {
      ASSERT_EQ(loaded.get_int("key" + std::to_string(k), -1), n) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace bv
