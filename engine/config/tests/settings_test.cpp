/*
 * Follows settings from arguments and files through parse_args and Settings::load to the getters,
 * print and help, and tests the splitting of arguments by itself at the end. The fixture gives
 * each test its own directory and a Settings object that starts from the sample defaults. Repeated
 * loads within one test work on that same object, so values set by an earlier load stay until
 * another source replaces them. Error tests compare the number of messages as well as their text,
 * to catch a problem reported twice or not at all.
 */
#include "engine/config/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/testing.h"

namespace bv::config {
namespace {

using ::testing::HasSubstr;

// Covers each key type and several validators. Each default must satisfy its own validator, for
// example 8080 within 0 to 65535, or constructing Settings would throw.
std::vector<Spec> sample_specs() {
  return {
      string_key("listen", "127.0.0.1", "address to listen on"),
      int_key("port", 8080, "TCP port").check(int_range(0, 65535)),
      real_key("share", 0.01, "share of the stake").check(real_range(0, 1)),
      bool_key("verbose", false, "log every request"),
      int_list_key("seeds", {10, 20}, "seed values").check(list_size(2, int_range(0, 99))),
      string_key("secret", "12345", "shared secret").masked().check(decimal_digits(5)),
      string_key("mode", "live", "run mode").check(one_of({"live", "test"})),
  };
}

class SettingsTest : public ::testing::Test {
 protected:
  // The file name is fixed, so a second call in the same test overwrites the first file. The
  // stream is a temporary that closes at the end of its statement, so the text is on disk before
  // the path is returned.
  std::filesystem::path write_file(const std::string& text) {
    auto path = dir_.path() / "settings.json";
    std::ofstream(path) << text;
    return path;
  }
  std::vector<std::string> load(std::vector<const char*> args,
                                const std::filesystem::path& default_file = {}) {
    // parse_args expects an argv whose first element is the program's name, so tests list only the
    // real arguments.
    args.insert(args.begin(), "program");
    return settings_.load(parse_args(static_cast<int>(args.size()), args.data()), default_file);
  }

  testing::TempDir dir_;
  // GoogleTest creates a new fixture object for each test, so no values carry over from one test
  // to another.
  Settings settings_{sample_specs()};
};

TEST_F(SettingsTest, DefaultsApplyWithoutSources) {
  EXPECT_TRUE(load({}).empty());
  EXPECT_EQ(settings_.get_string("listen"), "127.0.0.1");
  EXPECT_EQ(settings_.get_int("port"), 8080);
  EXPECT_DOUBLE_EQ(settings_.get_real("share"), 0.01);
  EXPECT_FALSE(settings_.get_bool("verbose"));
  EXPECT_EQ(settings_.get_int_list("seeds"), (std::vector<std::int64_t>{10, 20}));
}

TEST_F(SettingsTest, OverridesWinOverFileWhichWinsOverDefaults) {
  auto file = write_file(R"({"port": 9000, "share": 0.5, "seeds": [1, 2], "verbose": true})");
  // The port appears in all three sources, as 8080, 9000 and 9100, and the last must win. The
  // blank in "3, 4" checks that spaces after a comma are accepted.
  auto errors = load({"--config", file.c_str(), "--set", "port=9100", "--set", "seeds=3, 4"});
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(settings_.get_int("port"), 9100);
  EXPECT_DOUBLE_EQ(settings_.get_real("share"), 0.5);
  EXPECT_TRUE(settings_.get_bool("verbose"));
  EXPECT_EQ(settings_.get_int_list("seeds"), (std::vector<std::int64_t>{3, 4}));
  EXPECT_EQ(settings_.get_string("listen"), "127.0.0.1");
}

TEST_F(SettingsTest, DefaultFileIsUsedOnlyWhenPresentAndExplicitFileMustExist) {
  // A default file that does not exist is no error, unlike one named with --config.
  EXPECT_TRUE(load({}, dir_.path() / "absent.json").empty());
  auto file = write_file(R"({"port": 7000})");
  EXPECT_TRUE(load({}, file).empty());
  EXPECT_EQ(settings_.get_int("port"), 7000);

  auto missing = (dir_.path() / "missing.json").string();
  // A usable default file is passed as well, to show that load does not fall back to it when the
  // named file is missing.
  auto errors = load({"--config", missing.c_str()}, file);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(missing));
  EXPECT_THAT(errors[0], HasSubstr("cannot be read"));
}

TEST_F(SettingsTest, BadValuesAreReportedWithKeySourceAndExpectation) {
  struct Case {
    std::vector<const char*> args;
    std::string expected;
  };
  // Each case must yield exactly one error. The last two are malformed arguments that parse_args
  // reports itself, and load has to pass them on.
  const std::vector<Case> cases = {
      {{"--set", "colour=red"}, "--set: key \"colour\": unknown key"},
      {{"--set", "port=eighty"}, "--set: key \"port\": expected an integer, got \"eighty\""},
      {{"--set", "port=70000"}, "key \"port\": expected an integer from 0 to 65535"},
      {{"--set", "share=2"}, "key \"share\": expected a number from 0 to 1"},
      {{"--set", "verbose=maybe"}, "key \"verbose\": expected true or false"},
      {{"--set", "seeds=1,2,3"}, "key \"seeds\": expected 2 comma-separated values"},
      {{"--set", "seeds=1,x"}, "key \"seeds\": expected a list of integers"},
      {{"--set", "seeds=1,100"}, "integers from 0 to 99"},
      {{"--set", "mode=fast"}, "expected one of \"live\" \"test\""},
      {{"--set", "port"}, "--set port: expected key=value"},
      {{"--set"}, "--set needs a value"},
  };
  for (const auto& c : cases) {
    // Each case gets new settings, so the port check below cannot be affected by the case before.
    Settings fresh(sample_specs());
    auto args = c.args;
    args.insert(args.begin(), "program");
    auto errors = fresh.load(parse_args(static_cast<int>(args.size()), args.data()));
    ASSERT_EQ(errors.size(), 1u) << c.expected;
    EXPECT_THAT(errors[0], HasSubstr(c.expected));
    EXPECT_EQ(fresh.get_int("port"), 8080) << "a rejected value must not be applied";
  }
}

TEST_F(SettingsTest, FileErrorsNameTheFileAndEveryBadKey) {
  // Three of the four keys are wrong: "80" is a string and is not converted, "colour" is not
  // declared, and 1.5 is not an integer. The valid share must still be applied beside them.
  auto file = write_file(R"({"port": "80", "colour": 1, "share": 0.2, "seeds": [1.5, 2]})");
  auto errors = load({"--config", file.c_str()});
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& error : errors) EXPECT_THAT(error, HasSubstr("config file " + file.string()));
  EXPECT_DOUBLE_EQ(settings_.get_real("share"), 0.2);

  // This overwrites the file used above, which is fine as its errors have been checked already.
  auto broken = write_file("{not json");
  errors = load({"--config", broken.c_str()});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("expected a JSON object"));
}

// What a user can point --config at by mistake, or fill with junk: each gives one clear error
// (the programs exit 2 with it) instead of an abort or a flood of lines.
TEST_F(SettingsTest, AConfigThatIsNotASaneFileIsOneError) {
  const auto folder = dir_.path() / "folder";
  std::filesystem::create_directory(folder);
  auto huge = write_file("{}");
  // Growing the file to one byte past the limit, 1048577 bytes, tests the boundary without writing
  // that much text.
  std::filesystem::resize_file(huge, Settings::kFileLimit + 1);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {folder.string(), "not a regular file"},
      {huge.string(), "larger than " + std::to_string(Settings::kFileLimit) + " bytes"}};
  for (const auto& [path, reason] : cases) {
    const auto errors = load({"--config", path.c_str()});
    ASSERT_EQ(errors.size(), 1u);
    // Compares the complete message, so the reason given by the file reader must come through
    // unchanged.
    EXPECT_EQ(errors[0], "config file " + path + ": cannot be read (" + reason + ")");
  }
}

TEST_F(SettingsTest, ManyUnknownKeysAreCountedAndLongTextsCut) {
  nlohmann::json many = {{"port", 9000}};
  // These 20000 keys and the long one below make 20001 unknown keys, yet only 5 single messages
  // and one total are expected. The valid port among them must still take effect.
  for (int i = 0; i < 20000; ++i) many["junk" + std::to_string(i)] = i;
  many[std::string(1000, 'k')] = 1;
  auto file = write_file(many.dump());
  auto errors = load({"--config", file.c_str()});
  ASSERT_EQ(errors.size(), Settings::kUnknownKeysShown + 1);
  EXPECT_EQ(errors.back(), "config file " + file.string() +
                               ": 20001 unknown keys in all (the first " +
                               std::to_string(Settings::kUnknownKeysShown) + " above)");
  EXPECT_EQ(settings_.get_int("port"), 9000);

  // The value has 10485760 digits and the key below 1048576 letters. Both are refused, one as a
  // bad value and one as an unknown key, and each message may quote only a short prefix.
  const std::string long_value = "port=" + std::string(10 << 20, '9');
  const std::string long_key = std::string(1 << 20, 'x') + "=1";
  errors = load({"--set", long_value.c_str(), "--set", long_key.c_str()});
  ASSERT_EQ(errors.size(), 2u);
  for (const auto& error : errors) EXPECT_LT(error.size(), 200u) << error.substr(0, 200);
}

// Found by fuzzing: a --set value that is not UTF-8 made --print-config abort.
TEST_F(SettingsTest, AValueThatIsNotUtf8PrintsWithReplacements) {
  // The byte BB cannot stand alone in UTF-8. Loading accepts it as part of a string, and only
  // printing replaces it, with EF BF BD, the encoding of U+FFFD.
  EXPECT_TRUE(load({"--set", "listen=x\xBB"}).empty());
  EXPECT_THAT(settings_.print(), HasSubstr("\"listen\": \"x\xEF\xBF\xBD\""));
}

TEST_F(SettingsTest, SecretsAreMaskedInPrintHelpAndErrors) {
  auto errors = load({"--set", "secret=98765", "--set", "port=1"});
  EXPECT_TRUE(errors.empty());
  // Masking concerns output only: the program itself must get the real value.
  EXPECT_EQ(settings_.get_string("secret"), "98765");
  auto printed = nlohmann::json::parse(settings_.print());
  EXPECT_EQ(printed["secret"], "***");
  EXPECT_EQ(printed["port"], 1);
  // Searching the raw text also catches the secret if it were printed under some other key.
  EXPECT_EQ(settings_.print().find("98765"), std::string::npos);

  EXPECT_EQ(settings_.help().find("12345"), std::string::npos);
  EXPECT_THAT(settings_.help(), HasSubstr("port (int, default 8080)"));
  // The mask covers the value alone, so the help line of a secret is still shown.
  EXPECT_THAT(settings_.help(), HasSubstr("shared secret"));

  // The rejected text may be a mistyped secret, so the message must state the rule without
  // repeating the input.
  errors = load({"--set", "secret=12x45"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("expected 5 decimal digits"));
  EXPECT_EQ(errors[0].find("12x45"), std::string::npos);
}

TEST_F(SettingsTest, GettersRejectUndeclaredKeysAndWrongTypes) {
  // "listen" is declared, but as a string, so this covers the wrong type and the next line the
  // missing key.
  EXPECT_THROW(settings_.get_int("listen"), std::logic_error);
  EXPECT_THROW(settings_.get_string("nothing"), std::logic_error);
  // The default 80 lies outside 1000 to 2000, so the declaration itself is refused.
  EXPECT_THROW(Settings({int_key("port", 80, "port").check(int_range(1000, 2000))}),
               std::logic_error);
}

TEST(CommandLineTest, TakesConfigArgumentsAndLeavesTheRest) {
  // The value "a=b=c" is split at its first equals sign only, so a setting's value may contain
  // more of them. Arguments not meant for the configuration keep their order in `rest`.
  const char* argv[] = {"program", "--headless", "--set", "a=b=c", "--config", "x.json", "run"};
  auto line = parse_args(7, argv);
  EXPECT_EQ(line.config_file, "x.json");
  ASSERT_EQ(line.overrides.size(), 1u);
  EXPECT_EQ(line.overrides[0].first, "a");
  EXPECT_EQ(line.overrides[0].second, "b=c");
  EXPECT_EQ(line.rest, (std::vector<std::string>{"--headless", "run"}));
  EXPECT_TRUE(line.errors.empty());
}

TEST(CommandLineTest, KeyEqualsValueIsTheSameAsKeyThenValue) {
  // Only arguments with two dashes and a name before the equals sign are split. "--empty=" yields
  // an empty value as an argument of its own, while "--=odd", "-x=1" and "plain=text" stay whole.
  const char* argv[] = {"program",  "--seed=7", "--set=a=b=c", "--config=x.json",
                        "--empty=", "--=odd",   "-x=1",        "plain=text"};
  EXPECT_EQ(expanded_args(8, argv),
            (std::vector<std::string>{"--seed", "7", "--set", "a=b=c", "--config", "x.json",
                                      "--empty", "", "--=odd", "-x=1", "plain=text"}));
  auto line = parse_args(8, argv);
  EXPECT_EQ(line.config_file, "x.json");
  ASSERT_EQ(line.overrides.size(), 1u);
  // Two splits happen here: "--set=a=b=c" first becomes "--set" and "a=b=c", and then the key "a"
  // with the value "b=c".
  EXPECT_EQ(line.overrides[0], (std::pair<std::string, std::string>{"a", "b=c"}));
  // `rest` holds the expanded form, so "--seed=7" reaches the program as two arguments.
  EXPECT_EQ(line.rest, (std::vector<std::string>{"--seed", "7", "--empty", "", "--=odd", "-x=1",
                                                 "plain=text"}));
}

}  // namespace
}  // namespace bv::config
