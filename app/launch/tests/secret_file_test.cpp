#include "app/launch/secret_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/testing.h"

namespace bv::app {
namespace {

const std::string kSecret(40, 'k');

// Each case: the file's contents (or none), the secret read, and whether the setting's check
// refuses it; an error never quotes what the file holds.
TEST(SecretFile, TheFirstLineIsTheSecretAndAnUnusableFileIsRefused) {
  testing::TempDir dir;
  struct Case {
    const char* name;
    std::optional<std::string> contents;
    std::string secret;
  };
  const std::vector<Case> cases = {
      {"a line", kSecret + "\n", kSecret},
      {"CRLF and more lines", kSecret + "\r\nnext\n", kSecret},
      {"no newline", kSecret, kSecret},
      {"too short", "short-secret-but-not-32\n" + kSecret, ""},
      {"empty", "", ""},
      {"missing", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    auto path = dir.path() / c.name;
    if (c.contents) std::ofstream(path) << *c.contents;
    auto read = read_secret_file(path.string());
    EXPECT_EQ(read.secret, c.secret) << c.name;
    const std::string refusal = secret_file()(path.string());
    EXPECT_EQ(refusal.empty(), !c.secret.empty()) << c.name << ": " << refusal;
    EXPECT_EQ(refusal.find("short-secret"), std::string::npos) << refusal;
  }
  EXPECT_EQ(secret_file()(""), "") << "no file named is no secret to read";
  EXPECT_NE(secret_file()(dir.path().string()), "") << "a folder is refused";
}

}  // namespace
}  // namespace bv::app
