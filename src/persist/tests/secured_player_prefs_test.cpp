// Behaviour of the store through its public interface: load, save, backups, fallback, type
// mismatches, calls before the key, failed writes and files that are not files.
#include "src/persist/secured_player_prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "src/persist/signature.h"
#include "src/persist/store_load.h"
#include "src/persist/tests/store_fixture.h"

namespace bv::persist {
namespace {

using Prefs = SecuredPlayerPrefs;

// Matches the needle anywhere in a line, so callers can check the fixed part of a message and
// leave out the varying reason.
size_t count_lines(const bv::testing::LogCapture& log, const std::string& needle) {
  return std::count_if(log.lines().begin(), log.lines().end(),
                       [&](const std::string& line) { return line.find(needle) != line.npos; });
}

// Missing members are neither logged nor counted as rejected, and loading creates no files, so the
// folder is still empty afterwards.
TEST_F(StoreTest, FreshInstallLoadsSilentlyIntoAnEmptyTable) {
  bv::testing::LogCapture log;
  restart();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(Prefs::GetInt("Credit", 0), 0);
  EXPECT_FALSE(Prefs::HasKey("Credit"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(StoreTest, SavedEntriesSurviveARestartAndAllBackupsEqualTheCurrentFile) {
  Prefs::SetInt("A", 5);
  // The lowest int32 value, written as a subtraction because the literal 2147483648 does not fit a
  // 32-bit int.
  Prefs::SetInt("Credit", -2147483647 - 1);
  Prefs::SetString("SaveName", "Zoë 😀");
  Prefs::Save();
  bv::testing::LogCapture log;
  restart();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(Prefs::GetInt("A", 0), 5);
  EXPECT_EQ(Prefs::GetInt("Credit", 0), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetString("SaveName", ""), "Zoë 😀");
  ASSERT_FALSE(bytes(0).empty());
  for (int backup = 1; backup <= kStoreBackups; ++backup) EXPECT_EQ(bytes(backup), bytes(0));
  // Six entries are the current file and its five backups; a temporary file left behind by Save
  // would make seven.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 6);
}

// Setting the same key again loads the table from disc and replaces the one in memory: A goes back
// from 6 to the saved 5, and B, which was never saved, is gone.
TEST_F(StoreTest, RekeyingReloadsFromDiscAndDropsUnsavedEntries) {
  Prefs::SetInt("A", 5);
  Prefs::Save();
  Prefs::SetInt("A", 6);
  Prefs::SetInt("B", 1);
  Prefs::SetSecretKey(kSecret);
  EXPECT_EQ(Prefs::GetInt("A", 0), 5);
  EXPECT_FALSE(Prefs::HasKey("B"));
}

TEST_F(StoreTest, InvalidUtf8IsStoredWithReplacementCharacters) {
  // Covers both a key and a value. 0xff can never occur in UTF-8, and 0xc3 needs a continuation
  // byte, which "(" is not; so each bad byte becomes U+FFFD (EF BF BD) while the "(" after it is
  // kept.
  Prefs::SetString("Name\xff", "a\xc3(b");
  Prefs::Save();
  restart();
  EXPECT_EQ(Prefs::GetString("Name\xEF\xBF\xBD", ""), "a\xEF\xBF\xBD(b");
}

// Saves A=1, then A=2, and puts the A=1 file back as backups 2 to 5, so that a load that
// yields 2 can only have come from backup 1.
class FallbackTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Prefs::SetInt("A", 1);
    Prefs::Save();
    // Must be taken between the two saves, since the second one overwrites every member.
    // Afterwards members 0 and 1 hold A=2 with the higher save count, and the rest hold A=1.
    const std::string older = bytes(0);
    Prefs::SetInt("A", 2);
    Prefs::Save();
    for (int backup = 2; backup <= kStoreBackups; ++backup) {
      ASSERT_EQ(files::write_atomic(file(backup), older), "");
    }
  }
};

TEST_F(FallbackTest, OneChangedByteInTheCurrentFileFallsBackToTheFirstBackup) {
  const std::string original = bytes(0);
  // In CBC mode a flipped bit garbles its own 16-byte block and flips one bit of the next.
  // Positions 0 and 17 hit the first and second blocks, and the last position hits the block that
  // carries the padding.
  for (size_t pos : {size_t{0}, size_t{17}, original.size() / 2, original.size() - 1}) {
    SCOPED_TRACE(pos);
    std::string damaged = original;
    damaged[pos] = static_cast<char>(damaged[pos] ^ 0x01);
    ASSERT_EQ(files::write_atomic(file(0), damaged), "");
    bv::testing::LogCapture log;
    restart();
    EXPECT_EQ(Prefs::GetInt("A", 0), 2);
    // One line for the rejected current file, then one for the restore. Backups 2 to 5 are
    // readable and merely older, so they log nothing.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1],
              "SecuredPlayerPrefs: restored the saved game from " + file(1).string());
    const std::string& line = log.lines()[0];
    const bool corrupted = line.starts_with("Dumped data is corrupted <" + file(0).string() + ">");
    // Which message appears depends on how far the damaged text gets: bad padding or broken JSON
    // is reported as corrupted, while text that still parses as an object fails at the signature.
    const bool unsigned_ =
        line == "SecuredPrefs: Signature failed - Data is not readable: " + file(0).string();
    EXPECT_TRUE(corrupted || unsigned_) << line;
  }
}

TEST_F(FallbackTest, ASignatureMismatchIsLoggedAndTheFileSkipped) {
  nlohmann::json forged = decrypt(0);
  forged["A"] = 1000;
  // Two ways to fail the same check: a changed value under the old signature, and no signature
  // entry at all. Both must give the same log line.
  nlohmann::json unsigned_file = forged;
  unsigned_file.erase(std::string(kSignatureKey));
  for (const nlohmann::json& content : {forged, unsigned_file}) {
    // The content is encrypted with its signature entry as it stands, so decryption and parsing
    // succeed and only the signature check can reject it.
    write_encrypted(0, content);
    bv::testing::LogCapture log;
    restart();
    EXPECT_EQ(Prefs::GetInt("A", 0), 2);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "SecuredPrefs: Signature failed - Data is not readable: " + file(0).string(),
                  "SecuredPlayerPrefs: restored the saved game from " + file(1).string()}));
  }
}

// Found by fuzzing: a number too large for a double threw past the load and ended the game.
TEST_F(FallbackTest, ANumberThatOverflowsIsDamageNotACrash) {
  const StoreCipherKey k = store_cipher_key(derived_key());
  // The exponent makes the parser throw an out-of-range error, not a parse error. table_from_text
  // catches json::exception, the base of both, so the file counts as rejected and the load goes on
  // to backup 1.
  ASSERT_EQ(
      files::write_atomic(file(0), crypto::aes256cbc_encrypt(R"({"A":98E22222222})", k.key, k.iv)),
      "");
  bv::testing::LogCapture log;
  restart();
  EXPECT_EQ(Prefs::GetInt("A", 0), 2);
  EXPECT_TRUE(log.lines()[0].find("number overflow") != std::string::npos) << log.lines()[0];
}

// An array is valid JSON and gets past the parser, so this reaches the separate object check,
// whose message quotes the decrypted text.
TEST_F(FallbackTest, ContentThatIsNotAnObjectIsLoggedWithTheText) {
  write_encrypted(0, nlohmann::json::array({1, 2}));
  bv::testing::LogCapture log;
  restart();
  EXPECT_EQ(Prefs::GetInt("A", 0), 2);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "Dumped data is corrupted <" + file(0).string() + "> contains: [1,2]",
                "SecuredPlayerPrefs: restored the saved game from " + file(1).string()}));
  EXPECT_EQ(Prefs::TakeRestoreNotes(), std::vector<std::string>{"SAVE RESTORED FROM BACKUP 1"});
}

TEST_F(StoreTest, AForeignDeviceOrSecretFailsEveryFileAndStartsEmpty) {
  Prefs::SetInt("Credit", 500);
  Prefs::Save();
  const struct {
    std::string_view device, secret;
  } foreign[] = {{"another-device", kSecret}, {kDevice, "OtherSecret0123456789"}, {kDevice, ""}};
  for (const auto& run : foreign) {
    SCOPED_TRACE(run.device);
    bv::testing::LogCapture log;
    restart(run.device, run.secret);
    EXPECT_FALSE(Prefs::HasKey("Credit"));
    EXPECT_EQ(Prefs::GetInt("Credit", 0), 0);
    // Six rejected members plus the closing summary. Decrypting with another key gives noise that
    // stops at the padding or the parser, hence the corrupted message for each file and not a
    // signature failure.
    ASSERT_EQ(log.lines().size(), 7u);
    for (int backup = 0; backup <= kStoreBackups; ++backup) {
      EXPECT_EQ(count_lines(log, "Dumped data is corrupted <" + file(backup).string() + ">"), 1u);
    }
    EXPECT_EQ(log.lines().back(), "SecuredPlayerPrefs: no file of the saved game in " +
                                      dir.path().string() + " could be read; starting empty");
  }
}

// Four reads but two log lines: a value of the wrong type is reported, while a missing key returns
// the default silently.
TEST_F(StoreTest, TypeMismatchesLogAndReturnTheDefault) {
  Prefs::SetInt("Credit", 5);
  Prefs::SetString("SaveName", "Ann");
  bv::testing::LogCapture log;
  EXPECT_EQ(Prefs::GetString("Credit", "none"), "none");
  EXPECT_EQ(Prefs::GetInt("SaveName", 7), 7);
  EXPECT_EQ(Prefs::GetString("Missing", "dflt"), "dflt");
  EXPECT_EQ(Prefs::GetInt("Missing", -1), -1);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Error: Credit is not a string - return defaultValue",
                             "Error: SaveName is not an int - return defaultValue, type found: "
                             "string"}));
}

TEST_F(StoreTest, EveryCallBeforeSetSecretKeyLogsAndDoesNothing) {
  Prefs::SetInt("Credit", 5);
  Prefs::Save();
  // Reset followed by Configure, without SetSecretKey, leaves the store set up but with no key,
  // which is the state under test.
  Prefs::Reset();
  Prefs::Configure(dir.path(), std::string(kDevice), std::string(kSuffix));
  const std::string before = bytes(0);
  bv::testing::LogCapture log;
  EXPECT_FALSE(Prefs::HasKey("Credit"));
  EXPECT_EQ(Prefs::GetInt("Credit", 3), 3);
  EXPECT_EQ(Prefs::GetString("Credit", "d"), "d");
  Prefs::SetInt("Credit", 9);
  Prefs::SetString("SaveName", "Ann");
  Prefs::Save();
  // One line for each of the six calls above: HasKey, two getters, two setters and Save. The
  // unchanged bytes show that Save wrote nothing, and the 5 read after the key is set shows that
  // the 9 was discarded.
  EXPECT_EQ(log.lines(), std::vector<std::string>(6, "You must call SetKey() before !"));
  EXPECT_EQ(bytes(0), before);
  Prefs::SetSecretKey(kSecret);
  EXPECT_EQ(Prefs::GetInt("Credit", 0), 5);
}

// Blocks one member of the set: its temporary file with a folder (the member stays readable but
// old), or the member itself with a folder. The save reports that member once and still writes
// the others; every restart then loads the newest good member, so nothing rolls back.
TEST_F(StoreTest, AnUnwritableMemberIsReportedOnceAndTheOthersAreStillWritten) {
  for (const bool block_temporary : {true, false}) {
    for (const int blocked : {0, 1, 3}) {
      SCOPED_TRACE(std::to_string(blocked) + (block_temporary ? " temporary" : " member"));
      Prefs::SetInt("Credit", 100);
      Prefs::Save();
      // Appending to the path adds no separator, so the folder takes the exact name of the
      // member's temporary file. To block the member itself, its file has to be removed first,
      // because a folder cannot be created over it.
      std::filesystem::path in_the_way = file(blocked);
      if (block_temporary) {
        in_the_way += ".tmp";
      } else {
        std::filesystem::remove(in_the_way);
      }
      std::filesystem::create_directory(in_the_way);
      const std::string old_bytes = bytes(blocked);

      bv::testing::LogCapture log;
      Prefs::SetInt("Credit", 200);
      // Save succeeds as long as some member was written. Two saves with the same member blocked
      // give a single log line, because a failure already reported is not repeated.
      EXPECT_TRUE(Prefs::Save());
      Prefs::SetInt("Credit", 300);
      EXPECT_TRUE(Prefs::Save());
      EXPECT_FALSE(Prefs::SaveFailing());
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_TRUE(log.lines()[0].starts_with("SecuredPlayerPrefs: could not save " +
                                             file(blocked).string() + ": "))
          << log.lines()[0];
      // Equality must hold for the blocked member and for no other: the rest now contain a new
      // credit and a higher save count, so their bytes differ.
      for (int backup = 0; backup <= kStoreBackups; ++backup) {
        EXPECT_EQ(bytes(backup) == old_bytes, backup == blocked) << backup;
      }
      restart();
      EXPECT_EQ(Prefs::GetInt("Credit", 0), 300);

      // This save still meets the obstacle, so the one after the removal has a failure to recover
      // from and logs the member as saved again. Clearing the log in between drops the lines of
      // the restart and of this save. The set is then whole for the next round.
      Prefs::Save();
      std::filesystem::remove(in_the_way);
      log.clear();
      Prefs::Save();
      EXPECT_EQ(log.lines(), std::vector<std::string>{"SecuredPlayerPrefs: saved " +
                                                      file(blocked).string() + " again"});
    }
  }
}

// The newest good member wins whatever its place in the set: an older current file that is still
// readable does not undo the saves that reached the backups.
TEST_F(StoreTest, TheNewestGoodMemberLoadsWhereverItIs) {
  Prefs::SetInt("Credit", 100);
  Prefs::Save();
  const std::string older = bytes(0);
  Prefs::SetInt("Credit", 250);
  Prefs::Save();
  const std::string newer = bytes(0);
  // Tries the first and the last backup. With 5, the loader takes member 0, passes over 1 to 4
  // because their count is equal, and switches at 5; a loader that stopped at the first good file
  // would return 100.
  for (int newest : {1, 5}) {
    SCOPED_TRACE(newest);
    for (int backup = 0; backup <= kStoreBackups; ++backup) {
      ASSERT_EQ(files::write_atomic(file(backup), backup == newest ? newer : older), "");
    }
    restart();
    EXPECT_EQ(Prefs::GetInt("Credit", 0), 250);
    EXPECT_EQ(Prefs::TakeRestoreNotes(),
              std::vector<std::string>{"SAVE RESTORED FROM BACKUP " + std::to_string(newest)});
  }
}

// What a failing disc or a curious player can put in place of a member: each is refused at once
// as damaged (a FIFO would hang the start, /dev/zero fill the memory) and the next one loads.
TEST_F(StoreTest, MembersThatAreNotSaneFilesAreRefusedAndTheNextLoads) {
  Prefs::SetInt("Credit", 700);
  Prefs::Save();
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> put;
    std::string reason;
  } cases[] = {
      {"folder", [](const auto& p) { std::filesystem::create_directory(p); }, "not a regular file"},
      {"fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "not a regular file"},
      {"huge",
       [](const auto& p) {
         // Emptying the file and then growing it gives one byte more than the limit without
         // writing that much data.
         std::filesystem::resize_file(p, 0);
         std::filesystem::resize_file(p, kStoreFileLimit + 1);
       },
       "larger than " + std::to_string(kStoreFileLimit) + " bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The other cases create a new entry and need the path free, while resize_file needs an
    // existing file.
    if (std::string(c.what) != "huge") std::filesystem::remove(file(0));
    c.put(file(0));
    bv::testing::LogCapture log;
    restart();
    EXPECT_EQ(Prefs::GetInt("Credit", 0), 700);
    ASSERT_FALSE(log.lines().empty());
    // Member 0 is read first, so its rejection is the first line; the restore message comes later.
    EXPECT_EQ(log.lines()[0], "Dumped data is corrupted <" + file(0).string() + "> - " + c.reason);
    // Clears the odd entry (for the symlink just the link, not its target), and the save then puts
    // a regular file back for the next case.
    std::filesystem::remove(file(0));
    Prefs::Save();
  }
}

// Nothing can be written: the save says so, and says it once however often the game tries.
TEST_F(StoreTest, ASaveThatWritesNothingFailsAndIsLoggedOnce) {
  Prefs::SetInt("Credit", 5);
  Prefs::Save();
  // A folder at every temporary path makes all six members fail, unlike the test above where one
  // blocked member still lets Save succeed.
  for (int backup = 0; backup <= kStoreBackups; ++backup) {
    std::filesystem::path temporary = file(backup);
    temporary += ".tmp";
    std::filesystem::create_directory(temporary);
  }
  bv::testing::LogCapture log;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(Prefs::SaveFailing());
  // One line per member from the first save; the second adds none.
  EXPECT_EQ(log.lines().size(), 6u);
}

TEST_F(StoreTest, AFolderThatCannotExistIsLoggedNotThrown) {
  ASSERT_EQ(files::write_atomic(dir.path() / "plain-file", "x"), "");
  // The parent is a regular file, so the folder cannot be created and opening any member fails
  // with "Not a directory".
  const std::filesystem::path folder = dir.path() / "plain-file" / "prefs";
  Prefs::Reset();
  Prefs::Configure(folder, std::string(kDevice));
  Prefs::SetSecretKey(kSecret);
  Prefs::SetInt("Credit", 1);
  // Capturing starts after the key is set, so anything logged by the load is left out and the six
  // lines are the failed writes, one per member.
  bv::testing::LogCapture log;
  EXPECT_FALSE(Prefs::Save());
  ASSERT_EQ(log.lines().size(), 6u);
  EXPECT_EQ(log.lines()[0], "SecuredPlayerPrefs: could not save " +
                                (folder / kStoreFileName).string() + ": open: Not a directory");
}

}  // namespace
}  // namespace bv::persist
