/*
 * Checks how command lines become modes, overrides and error messages, and how the overrides fare
 * once Settings loads them. It also holds the help table against the parser, so the two cannot
 * drift apart unnoticed in that direction.
 */
#include "app/launch/options.h"

#include <gtest/gtest.h>

#include "app/launch/app_settings.h"

namespace bv::app {
namespace {

// Puts the program name in front, as argv[0], so each test lists just the arguments after it.
Options parse(std::vector<const char*> args) {
  args.insert(args.begin(), "brightvault");
  return parse_options(static_cast<int>(args.size()), args.data());
}

using Overrides = std::vector<std::pair<std::string, std::string>>;

TEST(Options, ModesAndTheirArguments) {
  EXPECT_EQ(parse({}).mode, Options::Mode::Window);
  const Options h = parse({"--headless", "--script", "play.txt"});
  EXPECT_EQ(h.mode, Options::Mode::Headless);
  EXPECT_EQ(h.script, "play.txt");
  const Options s = parse({"--screenshot", "out.png", "--frames", "12"});
  EXPECT_EQ(s.mode, Options::Mode::Window);
  EXPECT_EQ(s.screenshot, "out.png");
  EXPECT_EQ(s.frames, 12);
  // A script together with a screenshot stays in window mode and is not an error, unlike a script
  // alone.
  const Options w = parse({"--screenshot", "won.png", "--script", "win.txt"});
  EXPECT_EQ(w.mode, Options::Mode::Window);
  EXPECT_EQ(w.script, "win.txt");
  EXPECT_FALSE(h.demo);
  EXPECT_TRUE(parse({"--headless", "--demo"}).demo);
  EXPECT_EQ(parse({"--help"}).mode, Options::Mode::Help);
  EXPECT_EQ(parse({"--print-config"}).mode, Options::Mode::PrintConfig);
  for (const auto& o : {h, s, w}) EXPECT_TRUE(o.errors.empty());
}

TEST(Options, ShorthandsBecomeOverridesInOrder) {
  const Options o = parse({"--set", "seed=1", "--data-dir", "/tmp/bv", "--seed", "7"});
  EXPECT_EQ(o.config.overrides, (Overrides{{"seed", "1"}, {"data_dir", "/tmp/bv"}, {"seed", "7"}}));

  config::Settings settings(setting_specs());
  EXPECT_TRUE(settings.load(o.config).empty());
  // The overrides apply in order, so the later 7 replaces the 1 given with --set.
  EXPECT_EQ(settings.get_int("seed"), 7);
  EXPECT_EQ(settings.get_string("data_dir"), "/tmp/bv");
}

// --help and the manual page list the options from one table: each must be one the parser takes.
TEST(Options, EveryListedOptionIsAccepted) {
  for (const auto& option : program_help().options) {
    std::vector<const char*> args = {option.flag.c_str()};
    // --set needs a KEY=VALUE pair, while "7" will do as a value for the other flags.
    if (!option.value.empty()) args.push_back(option.flag == "--set" ? "seed=1" : "7");
    for (const auto& error : parse(args).errors) {
      // Other errors are let through: --script 7 alone, for one, is recognised but still complains
      // that it needs --headless or --screenshot.
      EXPECT_EQ(error.find("unknown argument"), std::string::npos) << error;
    }
  }
  EXPECT_EQ(parse({"--fly"}).errors.size(), 1u);
}

TEST(Options, MistakesAreReported) {
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"--fly"}, "unknown argument \"--fly\" (try --help)"},
      {{"--script"}, "--script needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number from 1 to 100000, not \"0\""},
      {{"--frames", "ten"}, "--frames needs a whole number from 1 to 100000, not \"ten\""},
      {{"--script", "a.txt"}, "--script needs --headless or --screenshot"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window (drop --headless)"},
  };
  for (const auto& [args, error] : cases) {
    // Comparing the whole list proves that a mistake gives exactly one message. A bare --script,
    // for example, leaves the script empty and so does not also set off the check for --headless.
    EXPECT_EQ(parse(args).errors, std::vector<std::string>{error}) << error;
  }
}

TEST(Options, SettingsAreCheckedByTheirKeys) {
  config::Settings settings(setting_specs());
  const auto errors = settings.load(parse({"--seed", "-5", "--set", "window_width=10"}).config);
  // Both bad values are reported in one load, so the first does not hide the second.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(settings.get_int("seed"), -1);  // the default stays
  EXPECT_EQ(settings.get_int("window_width"), 1024);
}

}  // namespace
}  // namespace bv::app
