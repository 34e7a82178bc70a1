#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/testing/testing.h"

namespace bv::files {
namespace {

// What a curious player or a failing disc can put where the game expects a file: each is
// refused at once, without reading more than the cap or waiting for a writer.
TEST(ReadRegularTest, OnlyRegularFilesUpToTheCapAreRead) {
  bv::testing::TempDir dir;
  const auto at = [&](const char* name) { return dir.path() / name; };
  ASSERT_EQ(write_atomic(at("small"), "12345"), "");
  std::filesystem::create_directory(at("folder"));
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", at("zero"));
  std::filesystem::create_symlink(at("small"), at("link"));

  struct Case {
    const char* name;
    size_t cap;
    std::optional<std::string> bytes;
    std::string error;
  };
  const Case cases[] = {
      {"small", 5, "12345", ""},
      {"link", 5, "12345", ""},  // a link to a regular file is that file
      {"small", 4, std::nullopt, "larger than 4 bytes"},
      {"missing", 5, std::nullopt, ""},
      {"folder", 5, std::nullopt, "not a regular file"},
      {"fifo", 5, std::nullopt, "not a regular file"},
      {"zero", kReadLimit, std::nullopt, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileRead read = read_regular(at(c.name), c.cap);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(ReadRegularTest, AFileUnderAFolderThatIsAFileIsMissing) {
  bv::testing::TempDir dir;
  ASSERT_EQ(write_atomic(dir.path() / "plain", "x"), "");
  const FileRead read = read_regular(dir.path() / "plain" / "inner");
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.error, "");
}

}  // namespace
}  // namespace bv::files
