// A saver process killed at random moments must always leave a store that loads the last
// completed save or the one in flight, with every file of the set whole and signed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "src/persist/signature.h"
#include "src/persist/tests/store_fixture.h"

namespace bv::persist {
namespace {

using Prefs = SecuredPlayerPrefs;

struct SaveRecord {
  int32_t credit;
  bool completed;  // false: about to save, true: Save returned
};

class CrashTest : public StoreTest {
 protected:
  [[noreturn]] void run_saver(int report_fd) {
    restart();
    for (int32_t credit = Prefs::GetInt("Credit", 0);;) {
      Prefs::SetInt("Credit", ++credit);
      write_record(report_fd, {credit, false});
      Prefs::Save();
      write_record(report_fd, {credit, true});
    }
  }

  static void write_record(int fd, SaveRecord record) {
    if (::write(fd, &record, sizeof record) != sizeof record) ::_exit(2);
  }

  // Forks a saver, kills it after the delay and returns everything it reported.
  std::vector<SaveRecord> save_until_killed(std::chrono::microseconds delay) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      run_saver(fds[1]);
    }
    ::close(fds[1]);
    // The clock starts once the saver is saving, so the kill lands among saves, not in its
    // start-up, however loaded the machine is.
    std::vector<SaveRecord> records;
    SaveRecord record;
    if (::read(fds[0], &record, sizeof record) == sizeof record) records.push_back(record);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (::read(fds[0], &record, sizeof record) == sizeof record) records.push_back(record);
    ::close(fds[0]);
    return records;
  }

  void expect_every_file_whole_and_signed() {
    for (int backup = 0; backup <= kStoreBackups; ++backup) {
      if (!std::filesystem::exists(file(backup))) continue;
      const nlohmann::json content = decrypt(backup);
      EXPECT_EQ(content.at(std::string(kSignatureKey)), signature(content, derived_key()))
          << backup;
    }
  }
};

TEST_F(CrashTest, KillingASaverAtRandomMomentsNeverLosesOrGarblesTheCredit) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay_us(0, 8000);
  int32_t credit = 0;
  int completed_saves = 0, killed_mid_save = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int32_t last_completed = credit, last_started = credit;
    const auto records = save_until_killed(std::chrono::microseconds(delay_us(random)));
    for (const SaveRecord& record : records) {
      (record.completed ? last_completed : last_started) = record.credit;
      completed_saves += record.completed;
    }
    killed_mid_save += !records.empty() && !records.back().completed;
    bv::testing::LogCapture log;
    restart();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(Prefs::HasKey("Credit") || last_completed == 0);
    credit = Prefs::GetInt("Credit", 0);
    EXPECT_GE(credit, last_completed);
    EXPECT_LE(credit, last_started);
    EXPECT_LE(last_started, last_completed + 1);
    expect_every_file_whole_and_signed();
  }
  // The kills must land in the middle of saves (a saver spends nearly all its time saving),
  // or the test proves little; how many saves complete depends on the machine's load.
  EXPECT_GT(completed_saves, 0);
  EXPECT_GT(killed_mid_save, 50) << "of 100 kills";
}

}  // namespace
}  // namespace bv::persist
