/*
 * Runs os_release_name over a table of texts covering both quote styles, escapes, comments,
 * missing fields and lines without an equals sign.
 */
#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

namespace bv {
namespace {

TEST(SystemInfo, OsReleaseName) {
  struct Case {
    std::string text, name;
  } cases[] = {
      {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
       "VERSION_ID=\"12\"\nID=debian\n",
       "Debian GNU/Linux 12"},
      {"NAME=Arch Linux\nBUILD_ID=rolling\n", "Arch Linux"},
      {"# comment\nNAME='Odd \"Distro\"'\nVERSION_ID=1.2\n", "Odd \"Distro\" 1.2"},
      {"NAME=\"Esc \\\"aped\\\" \\$x\"\nVERSION_ID=\"3\"", "Esc \"aped\" $x 3"},
      {"VERSION_ID=7\n", "7"},
      {"garbage without equals\n\n", ""},
  };
  // The input is printed on failure because the cases carry no names.
  for (const auto& c : cases) EXPECT_EQ(system_info::os_release_name(c.text), c.name) << c.text;
}

}  // namespace
}  // namespace bv
