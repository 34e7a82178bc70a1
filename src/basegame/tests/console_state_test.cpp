/*
 * Runs console commands against a live game and checks the replies: state must return JSON that
 * agrees with the meters, lamps and reels, and frig must move a reel only while test placement is
 * on.
 */
#include "src/basegame/console_state.h"

#include <gtest/gtest.h>

#include <sstream>

#include "src/basegame/tests/game_fixture.h"

namespace bv::game {
namespace {

class ConsoleStateTest : public GameTest {
 protected:
  nlohmann::json state() {
    // Emptied first, so that only this command's reply is parsed.
    out.str("");
    console.run_line("state");
    return nlohmann::json::parse(out.str());
  }
  std::ostringstream out;
  Console console{out};
};

TEST_F(ConsoleStateTest, StateShowsTheGameAndFrigStepsAReel) {
  store("GCMultiplier", 9);
  register_game_console(console);
  build(1000);
  step(2);
  const auto s = state();
  EXPECT_EQ(s["flow"], "WAITSTART");
  EXPECT_EQ(s["credit"], 1000);
  EXPECT_EQ(s["total_bet"], 20);
  EXPECT_EQ(s["gc_multiplier"], 9);
  EXPECT_EQ(s["lamps"]["Start"], "FLASH");
  EXPECT_EQ(s["lamps"]["Hold1"], "OFF");
  ASSERT_EQ(s["window"].size(), 6u);
  // Index 2 in the JSON column is window row 1, because index 0 lies ahead of row 0.
  EXPECT_EQ(s["window"][0][2], symbol_name(BaseReels::GetSymbol(0, 1)));
  EXPECT_EQ(s["lines_won"].size(), 20u);

  out.str("");
  console.run_line("frig 0 2");
  EXPECT_NE(out.str().find("the test placement is off"), std::string::npos);
  reels->InFrig = true;
  const int32_t middle = BaseReels::GetSymbol(0, 1);
  out.str("");
  console.run_line("frig 0 2");
  EXPECT_EQ(out.str(), "");
  step(20);
  // The reel moved by one symbol: what was in row 1 is now in row 2, which is index 3 in the JSON.
  EXPECT_EQ(BaseReels::GetSymbol(0, 2), middle);
  EXPECT_EQ(state()["window"][0][3], symbol_name(middle));
}

TEST(SymbolName, NamesFollowTheImage) {
  EXPECT_EQ(symbol_name(BaseData::WILD), "WILD");
  EXPECT_EQ(symbol_name(BaseData::SYM_RED7), "RED7");
  EXPECT_EQ(symbol_name(BaseData::SYM_BLANK), "BLANK");
}

}  // namespace
}  // namespace bv::game
