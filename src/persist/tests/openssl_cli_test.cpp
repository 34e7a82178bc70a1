// A file written by the store is readable by standard tools: the openssl command line decrypts
// it and an independent SHA-1 (python's hashlib) verifies its signature.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/testing/testing.h"
#include "src/persist/tests/store_fixture.h"

namespace bv::persist {
namespace {

using Prefs = SecuredPlayerPrefs;

// Single quotes suffice: the test's paths and values contain none.
std::string shell_quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Runs the checker on one file and returns its output; the exit status must be 0.
std::string check_with_command_line(const std::filesystem::path& file, std::string_view secret,
                                    std::string_view device, std::string_view suffix) {
  const auto script = bv::testing::source_dir() / "src/persist/tests/check_store_file.py";
  const std::string command = "python3 " + shell_quoted(script.string()) + " " +
                              shell_quoted(file.string()) + " " + shell_quoted(secret) + " " +
                              shell_quoted(device) + " " + shell_quoted(suffix) + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe.release()), 0) << output;
  return output;
}

TEST_F(StoreTest, OpensslDecryptsTheFilesAndHashlibVerifiesTheirSignature) {
  Prefs::SetInt("Credit", 1234);
  Prefs::SetInt("0LScore", -5);
  Prefs::SetString("0LScoreName", "- Empty -");
  Prefs::SetString("SaveName", "Zoë");
  Prefs::SetString("Quote", "it's \"fine\"");
  Prefs::Save();
  const std::string expected =
      R"({"0LScore": -5, "0LScoreName": "- Empty -", "Credit": 1234, "Quote": "it's \"fine\"", )"
      R"("SaveName": "Zoë", "secured-player-prefs-saves": 1})"
      "\n";
  for (int backup : {0, kStoreBackups}) {
    EXPECT_EQ(check_with_command_line(file(backup), kSecret, kDevice, kSuffix), expected);
  }
}

}  // namespace
}  // namespace bv::persist
