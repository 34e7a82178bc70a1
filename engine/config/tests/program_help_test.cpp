/*
 * Checks the usage text and the manual page of a small sample program by looking for exact
 * fragments in them. The helper functions build the sample anew for each test, so a test can
 * change its copy freely. The sample holds the awkward cases on purpose: a backslash, hyphens, a
 * paragraph starting with a dot, a flag wider than its column and masked settings.
 */
#include "engine/config/program_help.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bv::config {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

ProgramHelp sample_program() {
  return {"bv-tool",
          "a sample tool",
          {"[options]", "--quiet FILE"},
          {"First paragraph with a path C:\\games and a -flag.", ".starts with a dot"},
          {{"--quiet", "", "say nothing"},
           {"--a-very-long-option-name", "VALUE",
            "help that is long enough to need more than one line when it is printed after the "
            "option column of the usage text"}}};
}

// One secret has a default and the other is empty, because the page shows these two differently.
std::vector<Spec> sample_specs() {
  return {int_key("port", 8080, "TCP port"), string_key("secret", "12345", "shared").masked(),
          string_key("unset_secret", "", "shared when set").masked()};
}

// Commands are added apart from the basic sample, so the other tests see output without a commands
// section.
ProgramHelp with_commands() {
  ProgramHelp program = sample_program();
  program.commands = {
      {"run", "run a thing", {"[--fast]"}, {"Runs it."}, {{"--fast", "", "quickly"}}}};
  return program;
}

TEST(ProgramHelp, UsageAlignsOptionsAndWrapsTheirHelp) {
  const std::string text = usage_text(sample_program());
  EXPECT_THAT(text, HasSubstr("Usage: bv-tool [options]\n       bv-tool --quiet FILE\n"));
  EXPECT_THAT(text, HasSubstr("\n  --quiet               say nothing\n"));
  // A flag wider than the column puts its help on the next line, indented like the rest.
  EXPECT_THAT(text, HasSubstr("\n  --a-very-long-option-name VALUE\n                        help"));
  std::size_t start = 0;
  // The text ends with a newline, so this loop measures each line. The limit is written out
  // because kWidth is local to the implementation.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 92u) << text.substr(start, end - start);
  }
  // Nothing may follow the heading, since the caller prints the settings right after it.
  EXPECT_TRUE(text.ends_with("\nSettings:\n"));
}

TEST(ProgramHelp, ManPageEscapesRoffAndMasksSecrets) {
  const std::string page = man_page(sample_program(), sample_specs(), {6, "1.2", {}});
  // The title is put in upper case first and escaped second, so its hyphen still becomes \-.
  EXPECT_THAT(page, HasSubstr(".TH BV\\-TOOL 6 \"\" \"Brightvault 1.2\"\n"));
  EXPECT_THAT(page, HasSubstr(".SH NAME\nbv\\-tool \\- a sample tool\n"));
  EXPECT_THAT(page, HasSubstr("C:\\egames and a \\-flag."));
  // A line starting with a dot would be read as a request.
  EXPECT_THAT(page, HasSubstr("\n\\&.starts with a dot\n"));
  EXPECT_THAT(page, HasSubstr("\\fB\\-\\-a\\-very\\-long\\-option\\-name\\fR \\fIVALUE\\fR\n"));
  EXPECT_THAT(page, HasSubstr("\\fBport\\fR (int, default 8080)\nTCP port\n"));
  EXPECT_THAT(page, HasSubstr("\\fBsecret\\fR (string, default \"***\")\n"));
  // Searches the whole page, so the secret's default may not turn up in any section.
  EXPECT_THAT(page, Not(HasSubstr("12345")));
  // An empty secret gives nothing away; "***" would pass for a value that is set.
  EXPECT_THAT(page, HasSubstr("\\fBunset_secret\\fR (string, default \"\")\n"));
}

TEST(ProgramHelp, SubcommandsAreListedInTheUsageAndTheManPage) {
  const std::string text = usage_text(with_commands());
  EXPECT_THAT(text, HasSubstr("\nCommands:\n  run [--fast]\n                        run a thing "
                              "(bv-tool run --help)\n"));
  const std::string page = man_page(with_commands(), sample_specs(), {6, "1.2", {}});
  // The name stands alone on the .B line to be bold, and the arguments follow on a line of their
  // own in the normal font.
  EXPECT_THAT(page, HasSubstr(".SH COMMANDS\n.SS run\n.B bv\\-tool run\n[\\-\\-fast]\n"));
  EXPECT_THAT(page, HasSubstr("Runs it."));
  EXPECT_THAT(page, HasSubstr("\\fB\\-\\-fast\\fR\nquickly\n"));
}

TEST(ProgramHelp, AProgramWithoutSettingsEndsWithItsOptions) {
  ProgramHelp program = sample_program();
  program.has_settings = false;
  EXPECT_THAT(usage_text(program), Not(HasSubstr("Settings:")));
  // MatchesRegex has to match the entire text, so anything before the name or after the newline
  // would fail.
  EXPECT_THAT(version_text(program), ::testing::MatchesRegex("bv-tool [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(ProgramHelp, ManPageAddsSectionsAfterTheSettings) {
  // The heading is given as "Files" and expected as "FILES", as man_page puts section headings in
  // upper case.
  ManPage page{8, "1.0", {{"Files", {"Intro."}, {{"/etc/x.json", "the settings"}}}}};
  const std::string text = man_page(sample_program(), sample_specs(), page);
  const auto settings = text.find(".SH SETTINGS");
  const auto files = text.find(".SH FILES\nIntro.\n.TP\n\\fB/etc/x.json\\fR\nthe settings\n");
  // This has to stop the test when the section is missing: npos is the largest value, so the order
  // check below would pass with it.
  ASSERT_NE(files, std::string::npos) << text;
  EXPECT_LT(settings, files);
}

}  // namespace
}  // namespace bv::config
