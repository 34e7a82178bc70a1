/*
 * Checks where read_machine_id takes its id from: the first source with a usable value, else the
 * fallback file, which is created on demand.
 */
#include "engine/platform/machine_id.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/testing/testing.h"

namespace bv {
namespace {

TEST(MachineId, FirstUsableSourceWins) {
  testing::TempDir dir;
  auto empty = dir.path() / "empty", uninit = dir.path() / "uninit", good = dir.path() / "good";
  files::write_atomic(empty, " \n");
  files::write_atomic(uninit, "uninitialized\n");
  files::write_atomic(good, "  0123abcd\n");
  // Blank content and the word "uninitialized" are passed over, and the whitespace around the good
  // id is trimmed.
  EXPECT_EQ(read_machine_id({dir.path() / "missing", empty, uninit, good}, dir.path() / "fb"),
            "0123abcd");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "fb"));
}

TEST(MachineId, FallbackIsGeneratedOnceAndKept) {
  testing::TempDir dir;
  auto fallback = dir.path() / "machine-id";
  std::string first = read_machine_id({dir.path() / "missing"}, fallback);
  EXPECT_EQ(first.size(), 32u);
  // With no sources given, only the fallback file can supply the same id again.
  EXPECT_EQ(read_machine_id({}, fallback), first);
  EXPECT_NE(read_machine_id({}, dir.path() / "another"), first);
}

TEST(MachineId, UnwritableFallbackIsLoggedAndStillGivesAnId) {
  testing::TempDir dir;
  testing::LogCapture log;
  // The parent folder is never created, so the write fails.
  auto fallback = dir.path() / "no-such-folder" / "machine-id";
  EXPECT_FALSE(read_machine_id({}, fallback).empty());
  EXPECT_TRUE(log.contains(fallback.string()));
}

}  // namespace
}  // namespace bv
