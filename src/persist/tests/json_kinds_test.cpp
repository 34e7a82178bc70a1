// Files may hold kinds of values the store itself never writes; they load, read sensibly and
// are written out again unchanged, while integers beyond 32 bits are dropped.
#include <gtest/gtest.h>

#include <limits>

#include "src/persist/signature.h"
#include "src/persist/store_load.h"
#include "src/persist/tests/store_fixture.h"

namespace bv::persist {
namespace {

using nlohmann::json;
using Prefs = SecuredPlayerPrefs;

class JsonKindsTest : public StoreTest {
 protected:
  // The entries that survive loading, and the file that carries them plus two oversized ints
  // (signed, as the loader checks it, without those).
  const json kept = {{"Credit", 10},
                     {"Max", std::numeric_limits<int32_t>::max()},
                     {"Real", -2.7},
                     {"BigReal", 1e12},
                     {"Exp", 1000.0},
                     {"Flag", true},
                     {"List", {1, 2.5, "x", false}},
                     {"Nested", {{"k", {1, 2}}, {"s", "v"}, {"n", 5000000000}}}};

  void SetUp() override {
    StoreTest::SetUp();
    json file_content = kept;
    file_content["Huge"] = 4294967296;
    file_content["Low"] = -2147483649LL;
    file_content[std::string(kSignatureKey)] = signature(kept, derived_key());
    write_encrypted(0, file_content);
  }
};

TEST_F(JsonKindsTest, OtherKindsLoadAndReadSensibly) {
  bv::testing::LogCapture log;
  restart();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(Prefs::HasKey("Huge"));
  EXPECT_FALSE(Prefs::HasKey("Low"));
  EXPECT_EQ(Prefs::GetInt("Credit", 0), 10);
  EXPECT_EQ(Prefs::GetInt("Max", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Prefs::GetInt("Real", 0), -2);
  EXPECT_EQ(Prefs::GetInt("BigReal", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Prefs::GetInt("Flag", 4), 4);
  EXPECT_EQ(Prefs::GetInt("List", 4), 4);
  EXPECT_EQ(Prefs::GetString("Nested", "d"), "d");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Error: Flag is not an int - return defaultValue, type found: boolean",
                             "Error: List is not an int - return defaultValue, type found: array",
                             "Error: Nested is not a string - return defaultValue"}));
}

TEST_F(JsonKindsTest, OtherKindsAreWrittenOutAgainAndStillVerify) {
  restart();
  Prefs::SetInt("Credit", 11);
  Prefs::Save();
  json expected = kept;
  expected["Credit"] = 11;
  expected[std::string(kSaveCountKey)] = 1;
  json written = decrypt(0);
  written.erase(std::string(kSignatureKey));
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(written["Real"].is_number_float());
  EXPECT_TRUE(written["Exp"].is_number_float());

  bv::testing::LogCapture log;
  restart();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(Prefs::GetInt("Credit", 0), 11);
}

}  // namespace
}  // namespace bv::persist
