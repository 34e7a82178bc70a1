#include "engine/platform/url.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/spawn.h"
#include "engine/testing/testing.h"

namespace bv {
namespace {

// Puts a stand-in xdg-open first in PATH that writes its argument count and arguments to a file,
// and appends them to a log of every run.
class FakeOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    auto script = dir_.path() / "xdg-open";
    files::write_atomic(script,
                        "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> \"$0.log\"\n"
                        "printf '%s\\n' \"$#\" \"$@\" > \"$0.out.tmp\"\n"
                        "mv \"$0.out.tmp\" \"$0.out\"\n");
    ::chmod(script.c_str(), 0755);
    const char* path = std::getenv("PATH");
    path_.emplace("PATH", (dir_.path().string() + ":" + (path ? path : "")).c_str());
  }
  void TearDown() override { path_.reset(); }

  // What the stand-in received, once it has run (empty after two seconds without it).
  std::string received() {
    auto out = dir_.path() / "xdg-open.out";
    // The opener runs detached, so its result has to be polled for: 200 waits of 10 ms make the
    // two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return files::read_all(out).value_or("");
  }

  testing::TempDir dir_;
  std::optional<testing::ScopedEnv> path_;
};

TEST_F(FakeOpener, UrlArrivesAsOneUntouchedArgument) {
  const std::string url = "https://example.org/a b?q=1;$(touch pwned)&r='x'`id`";
  EXPECT_EQ(open_in_browser(url), "");
  // The leading 1 is the argument count, which would be higher had the space split the URL.
  EXPECT_EQ(received(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(FakeOpener, MailtoIsAllowed) {
  // The scheme matches in any letter case, yet the URL is passed on as it was written.
  EXPECT_EQ(open_in_browser("MAILTO:help@example.org?subject=Hi%20there"), "");
  EXPECT_EQ(received(), "1\nMAILTO:help@example.org?subject=Hi%20there\n");
}

TEST_F(FakeOpener, OtherSchemesAreRefused) {
  for (const char* url :
       {"file:///etc/passwd", "/usr/bin/xterm", "--help", "javascript:x()", "", "httpx://a"}) {
    EXPECT_NE(open_in_browser(url), "") << url;
  }
  // An allowed URL after them: once it has arrived, an opener started for any refused one
  // would have had its time too, so the log holds the allowed one alone.
  EXPECT_EQ(open_in_browser("https://example.org/after"), "");
  EXPECT_EQ(received(), "1\nhttps://example.org/after\n");
  EXPECT_EQ(files::read_all(dir_.path() / "xdg-open.log").value_or(""),
            "1\nhttps://example.org/after\n");
}

TEST(Spawn, MissingProgramReportsTheReason) {
  std::string err = spawn_detached({"bv-no-such-program-here"});
  EXPECT_NE(err.find("bv-no-such-program-here"), std::string::npos) << err;
  EXPECT_NE(spawn_detached({}), "");
}

}  // namespace
}  // namespace bv
