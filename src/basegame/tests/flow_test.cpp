/*
 * Plays whole games through the state machine frame by frame and checks flow, meters, lamps and
 * messages at each turn. A typical test stores the starting meters, calls build to launch the
 * game, runs to WAITSTART, arranges the next spin to stop on a known window, then presses buttons
 * and steps. Presses take effect in the following step, and 60 steps make a second. after_crash
 * reads what a power cut at that moment would leave, which is how the tests check that money is
 * saved in time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/widgets/particle_emitter.h"
#include "src/assets/art_names.h"
#include "src/basegame/tests/flow_fixture.h"
#include "src/cabinet/big_win.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/game_button.h"
#include "src/cabinet/message_banner.h"
#include "src/highscores/high_scores.h"
#include "src/scenes/high_scores_scene.h"
#include "src/scenes/register.h"

namespace bv::game {
namespace {

TEST_F(FlowTest, AutoPlayChargesAndSpinsInTheFrameOfItsZcainit) {
  // A multiplier of 0 would be reseeded at the start and hold the machine, so the tests store 9 to
  // reach WAITSTART without that wait.
  store("GCMultiplier", 9);
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(lamp(Button::Start), FlashState::FLASH);
  // With no line paying, the credit moves by the stake of 20 alone: 1000, 980, then 960.
  arrange_next_spin(find_window(0, B::LINE1TO20));
  press(Button::AutoStart);
  step();
  EXPECT_TRUE(game->InAutoPlay);
  EXPECT_EQ(lamp(Button::AutoStart), FlashState::LIT);
  // The button check only sets the flow to STDONE; the stake is taken when that state runs, one
  // step later.
  EXPECT_EQ(flow(), FlowState::STDONE) << "the game starts in the next frame";
  step();
  EXPECT_EQ(flow(), FlowState::SPINNING);
  EXPECT_EQ(Credit::ValueGet(), 980);
  EXPECT_EQ(after_crash("Credit"), 980) << "the stake is on the disc before the reels move";
  ASSERT_TRUE(run_until(FlowState::ZCAINIT));
  EXPECT_EQ(Credit::ValueGet(), 980);
  step();
  EXPECT_EQ(flow(), FlowState::SPINNING) << "ZCAINIT to STDONE in one frame";
  EXPECT_EQ(Credit::ValueGet(), 960);
  // A press during the spin ends auto-play after this game.
  press(Button::AutoStart);
  step();
  EXPECT_FALSE(game->InAutoPlay);
  // Only the first spin was arranged. The second stops wherever the pinned travels carry the
  // reels, so its result is not checked and the frame limit is wider.
  ASSERT_TRUE(run_until(FlowState::WAITSTART, 4000));
  // Ten idle frames show that no further game starts by itself.
  step(10);
  EXPECT_EQ(flow(), FlowState::WAITSTART);
}

TEST_F(FlowTest, ANoWinGameRunsFromItsFeatureChecksToTheEndInOneFrame) {
  store("GCMultiplier", 9);
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  arrange_next_spin(find_window(0, B::LINE1TO20));
  press(Button::Start);
  step();
  EXPECT_EQ(flow(), FlowState::SPINNING);
  EXPECT_EQ(Credit::ValueGet(), 980);
  ASSERT_TRUE(run_until(FlowState::REELWIN));
  step();
  EXPECT_EQ(flow(), FlowState::DOFEATURE1);
  EXPECT_FALSE(BaseGame::PauseFlow) << "no win: the routine ended in its first step";
  // One step passes through the feature states that have nothing to do and comes out at ZCAINIT.
  step();
  EXPECT_EQ(flow(), FlowState::ZCAINIT);
  EXPECT_EQ(game->CurrentFlow, FlowState::ZCAINIT);
  EXPECT_EQ(Win::ValueGet(), 0);
  step();
  EXPECT_EQ(flow(), FlowState::WAITSTART);
}

TEST_F(FlowTest, TwoWinningLinesLightOneAfterAnotherAndTheWinIsCollected) {
  store("GCMultiplier", 9);
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  // Line bits count from 0, so bits 2 and 6 are the lines shown to the player as 3 and 7.
  arrange_next_spin(find_window((1 << 2) | (1 << 6), B::LINE1TO20));
  press(Button::Start);
  ASSERT_TRUE(run_until(FlowState::REELWIN));
  step();  // the evaluation
  // The evaluation finds the wins but adds nothing to the meter; each line's value goes in when
  // that line lights.
  ASSERT_EQ(game->nextwinline, 0);
  EXPECT_EQ(Win::ValueGet(), 0);
  step();  // line 3 lights
  // bgwinsfound holds the table row plus 1, so 1 is taken off to reach the row.
  const int32_t first = B::Wintable[BaseReels::bgwinsfound[2] - 1].WinValue;
  const int32_t second = B::Wintable[BaseReels::bgwinsfound[6] - 1].WinValue;
  EXPECT_EQ(game->lastwinline, 2);
  EXPECT_EQ(Win::ValueGet(), first);
  // The pitch rises with each line lit, here from 0.65 to 0.7.
  EXPECT_FLOAT_EQ(sfx_pitch(), 0.65f);
  EXPECT_EQ(B::Wintable[BaseReels::bgwinsfound[2] - 1].Count, 1);
  step(71);
  EXPECT_EQ(game->lastwinline, 2) << "each line shows for 1.2 s";
  step();
  EXPECT_EQ(game->lastwinline, 6);
  EXPECT_EQ(Win::ValueGet(), first + second);
  EXPECT_FLOAT_EQ(sfx_pitch(), 0.7f);
  step(71);
  EXPECT_TRUE(BaseGame::PauseFlow);
  EXPECT_EQ(flow(), FlowState::DOFEATURE1) << "the state it resumes in";
  EXPECT_STREQ(CycleFlags::Presenting(), "line_wins");
  step();
  EXPECT_FALSE(BaseGame::PauseFlow) << "1.2 s after the last line the routine ends";
  step();
  EXPECT_EQ(flow(), FlowState::GAMBLEORNOT);
  EXPECT_EQ(lamp(Button::Start), FlashState::FLASH);
  // Read after the stake was taken, so the check below shows that a collected win goes to the bank
  // and leaves the credit alone.
  const int32_t credit = Credit::ValueGet();
  press(Button::Start);
  step();
  EXPECT_EQ(flow(), FlowState::ZCAINIT);
  EXPECT_EQ(Bank::ValueGet(), first + second);
  EXPECT_EQ(after_crash("Bank"), first + second);
  EXPECT_EQ(Credit::ValueGet(), credit);
}

// A win of 50 stakes or more is celebrated before the gamble offer, sized by the win: shown in
// full it ends by itself; a press of Start ends it at once. Either way the meters are untouched.
TEST_F(FlowTest, ABigWinIsCelebratedBeforeTheOfferAndStartCutsItShort) {
  build(1000);
  auto& big_win = World::create("BigWin").add_component<BigWin>();
  auto& display = World::create("BigWinDisplay", &big_win.game_object());
  big_win.Display = &display;
  big_win.Title = &World::create("Title", &display).add_component<Sprite>();
  big_win.Amount = &World::create("Amount", &display).add_component<Label>();
  big_win.Coins = &World::create("Coins", &display).add_component<ParticleEmitter>();
  // The display starts hidden, so a celebration has to switch it on itself.
  display.set_active(false);
  add_comms_line();
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  const int32_t stake = TotalBet::ValueGet();
  ASSERT_GT(stake, 0);
  struct Case {
    int32_t stakes;
    int size;  // -1: no celebration
    bool cut_short;
  };
  // The cases sit on both sides of the limits: 49 stakes give nothing, 50 and 199 the smallest
  // size, 200 the next and 1000 the largest.
  for (const Case& c : {Case{49, -1, false}, Case{50, 0, true}, Case{199, 0, false},
                        Case{200, 1, true}, Case{1000, 2, true}}) {
    SCOPED_TRACE(::testing::Message() << c.stakes << " stakes");
    Win::ValueSet(c.stakes * stake);
    const int32_t credit = Credit::ValueGet(), bank = Bank::ValueGet();
    game->BigWinCelebrated = false;  // as the spin that won leaves it
    // Entering at GAMBLEINIT skips the spin, so the win meter holds exactly what the case put
    // there.
    Gen::Flow = FlowState::GAMBLEINIT;
    step();
    if (c.size < 0) {
      EXPECT_FALSE(BigWin::Showing());
      EXPECT_EQ(flow(), FlowState::GAMBLEORNOT);
      continue;
    }
    ASSERT_TRUE(BigWin::Showing());
    EXPECT_STREQ(CycleFlags::Presenting(), "big_win");
    EXPECT_EQ(big_win.Title->sprite_name, art::big_win_title_sprite(c.size));
    EXPECT_EQ(big_win.Amount->text, std::to_string(c.stakes * stake));
    EXPECT_EQ(lamp(Button::Start), FlashState::LIT) << "Start cuts it short";
    EXPECT_NE(CommsLine::Text().find(art::kBigWinTitles[size_t(c.size)]), std::string::npos);
    step(30);
    EXPECT_GT(big_win.Coins->live_count(), 0u) << "the coins shower";
    const double seconds = BigWin::kSizes[size_t(c.size)].seconds;
    if (c.cut_short) {
      press(Button::Start);
      step(2);
    } else {
      // The step that began the celebration and the 30 after it are already spent, so 1 + 30 +
      // (seconds * 60 - 31) lands on its full time. Three more frames take it past the end.
      step(static_cast<int>(seconds * 60) - 31);
      EXPECT_TRUE(BigWin::Showing()) << "it shows its full time";
      step(3);
    }
    EXPECT_FALSE(BigWin::Showing());
    ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT, 3));
    EXPECT_EQ(Win::ValueGet(), c.stakes * stake);
    EXPECT_EQ(Credit::ValueGet(), credit);
    EXPECT_EQ(Bank::ValueGet(), bank);
    EXPECT_EQ(lamp(Button::Start), FlashState::FLASH) << "the offer: Start collects";
  }
}

// The message bar through a game: the way on, then what each step did, and the news of the
// last game said with the way on when the next can start.
TEST_F(FlowTest, TheMessageBarSaysWhatHappenedAndWhatCanBeDoneNow) {
  // Set before build, because the launch uses this text as the first news on the bar.
  First::WelcomeText = "Welcome Player";
  add_comms_line();
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(CommsLine::Text(), "Welcome Player. Press START to play");
  arrange_next_spin(find_window((1 << 2) | (1 << 6), B::LINE1TO20));
  press(Button::Start);
  step();
  EXPECT_EQ(CommsLine::Text(), "Good luck!");
  ASSERT_TRUE(run_until(FlowState::REELWIN));
  step(2);
  const int32_t first = B::Wintable[BaseReels::bgwinsfound[2] - 1].WinValue;
  const int32_t second = B::Wintable[BaseReels::bgwinsfound[6] - 1].WinValue;
  EXPECT_EQ(CommsLine::Text(), "Line 3 pays " + std::to_string(first));
  step(72);
  EXPECT_EQ(CommsLine::Text(), "Line 7 pays " + std::to_string(second));
  ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
  const std::string won = std::to_string(first + second);
  EXPECT_EQ(CommsLine::Text(), "Win " + won + ": press COLLECT or GAMBLE");
  press(Button::Start);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  // The collected win has become the last news, and the bar joins it to the way on with a full
  // stop.
  EXPECT_EQ(CommsLine::Text(), "Banked " + won + ". Press START to play");
}

// Without the credit for a stake the bar says what lets the player play on.
TEST_F(FlowTest, WithoutCreditTheMessageBarSaysHowToPlayOn) {
  // The order of the tests in WhatNext decides the text: free games come before the bank, so the
  // last case ignores its 40 in the bank.
  struct Case {
    int32_t bank, free_games;
    const char* said;
  };
  for (const Case& c :
       {Case{0, 0, "No credit: press GET CREDIT"}, Case{40, 0, "Press PAYOUT to play the bank"},
        Case{40, 12, "Free game: press START"}}) {
    SCOPED_TRACE(c.said);
    // The meters are stored before build because the launch reads them.
    store("Bank", c.bank);
    store("FreeGames", c.free_games);
    add_comms_line();
    build(0);
    step(3);
    EXPECT_EQ(CommsLine::Text(), c.said);
    TearDown();  // the next case on a fresh launch
    SetUp();
  }
}

TEST_F(FlowTest, TheGCMultiplierPaysLineOneAndIsReseededAtTheNextStart) {
  store("GCMultiplier", 9);
  // These settings bring in the sixth reel and raise the bet, giving the stake of 50 checked
  // below.
  SettingsStore::get().set_int("LinesIdx", 1);
  SettingsStore::get().set_int("BetIdx", 1);
  build(1000);
  ASSERT_TRUE(Lines::Reel6Active);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(TotalBet::ValueGet(), 50);
  // Only line 1 pays, 40 for a bet of 1; the sixth reel stops with a GC in the middle.
  arrange_next_spin(find_window(1, B::LINE1TO20, 40), 11);
  press(Button::Start);
  ASSERT_TRUE(run_until(FlowState::REELWIN));
  step();
  EXPECT_TRUE(game->GCOnline);
  EXPECT_EQ(GCMultiplier::ValueGet(), 9);
  // 0.4 s is 24 frames, so 25 steps are enough to see the multiplier go from 9 to 10.
  step(25);
  EXPECT_EQ(GCMultiplier::ValueGet(), 10) << "bumped 0.4 s after the GC symbol landed";
  ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
  // The line pays 40 for a bet of 1, the multiplier stands at 10 and the bet counts double: 40 *
  // 10 * 2 = 800.
  EXPECT_EQ(Win::ValueGet(), 800);
  EXPECT_EQ(GCMultiplier::ValueGet(), 0);
  // The spent multiplier is also 0 on the disc, so a crash now could not bring it back for a
  // second use.
  EXPECT_EQ(after_crash("GCMultiplier"), 0);
  EXPECT_EQ(GCMultiplier::instance->SpriteDisplay->text, "0") << "the spent multiplier is gone";
  auto* start = World::find("Button_Start")->get_component<GameButton>();
  EXPECT_EQ(start->OffSprite, art::button_off_sprite(art::kCollectAppendix)) << "Start collects";
  press(Button::Start);
  step();
  EXPECT_EQ(start->OffSprite, art::button_off_sprite("Start"));
  // The pin must go before the reseed, which would otherwise draw its lowest value every time and
  // leave the range below untested.
  Random::set_override(nullptr);
  ASSERT_TRUE(run_until(FlowState::ZCAINIT, 10));
  step();
  EXPECT_EQ(flow(), FlowState::WAITSTART);
  EXPECT_TRUE(BaseGame::PauseFlow) << "the reseed holds the machine";
  const int32_t seeded = GCMultiplier::ValueGet();
  EXPECT_GE(seeded, 6);
  EXPECT_LE(seeded, 18);
  EXPECT_EQ(GCMultiplier::instance->SpriteDisplay->text, "0") << "the display counts up from 0";
  // The display takes 6 frames a count: a seed of 6 needs 6 * 7 + 1 = 43 steps, and one of 18
  // needs 115.
  step(6 * (seeded + 1) + 1);
  EXPECT_FALSE(BaseGame::PauseFlow);
  EXPECT_EQ(GCMultiplier::instance->SpriteDisplay->text, std::to_string(seeded));
}

// A credit the stake cannot use: the banner says what lets the player play on, and closes once
// the credit covers the stake again.
TEST_F(FlowTest, ACreditBelowTheStakeSaysHowToPlayOn) {
  // The advice depends on what could help: credit when the bank is empty, the payout when it holds
  // 300, and fewer lines when 22 falls short with the sixth reel but would cover the 20 of twenty
  // lines.
  struct Case {
    int32_t credit, bank;
    bool sixth_reel;
    const char* advice;
  };
  for (const Case& c :
       {Case{15, 0, false, BaseGame::kAdviceGetCredit},
        Case{15, 300, false, BaseGame::kAdvicePayout}, Case{22, 0, true, BaseGame::kAdviceLines}}) {
    SCOPED_TRACE(c.advice);
    store("GCMultiplier", 9);
    store("Bank", c.bank);
    // Written in each case, so none depends on the setting left by the one before.
    SettingsStore::get().set_int("LinesIdx", c.sixth_reel ? 1 : 0);
    auto& banner = World::create("Banner");
    auto& scroll = banner.add_component<MessageBanner>();
    scroll.BannerObject = &World::create("Scroll", &banner);
    scroll.LabelObject = &World::create("Text", &banner);
    scroll.LabelObject->add_component<Label>();
    build(c.credit);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    EXPECT_EQ(lamp(Button::Start), FlashState::OFF);
    EXPECT_TRUE(MessageBanner::IsOpen());
    EXPECT_EQ(MessageBanner::Text(), c.advice);
    Credit::ValueSet(100);
    // Setting the credit does not by itself refresh the advice here; relighting the buttons hands
    // the new turn to the message bar, and the 60 frames let the banner close.
    game->LightAllowedButtons();
    step(60);
    EXPECT_FALSE(MessageBanner::IsOpen());
    World::reset();
  }
}

TEST_F(FlowTest, PayoutMovesTheBankInOneSaveStepsAndOpensTheScores) {
  store("GCMultiplier", 9);
  store("Bank", 12345);
  build(500);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(lamp(Button::Payout), FlashState::FLASH);
  press(Button::Payout);
  step();
  EXPECT_TRUE(BaseGame::PauseFlow);
  EXPECT_EQ(persist::SecuredPlayerPrefs::GetInt("CurrentScore", 0), 0) << "after the flash";
  std::vector<int32_t> steps;
  int32_t bank = Bank::ValueGet();
  for (int frame = 0; frame < 600 && Bank::ValueGet() > 0; ++frame) {
    step();
    // Frames in which the bank stood still are skipped, so steps records only the actual moves.
    if (Bank::ValueGet() == bank) continue;
    steps.push_back(bank - Bank::ValueGet());
    bank = Bank::ValueGet();
    // What a crash right now would leave: both meters of the step, never one.
    EXPECT_EQ(after_crash("Bank") + after_crash("Credit"), 12845);
  }
  // One move for each unit of each digit, largest first: 1, 2, 3, 4 and 5 moves for 12345.
  EXPECT_EQ(steps, (std::vector<int32_t>{10000, 1000, 1000, 100, 100, 100, 10, 10, 10, 10, 1, 1, 1,
                                         1, 1}));
  EXPECT_EQ(Credit::ValueGet(), 12845);
  EXPECT_EQ(persist::SecuredPlayerPrefs::GetInt("CurrentScore", 0), 12345);
  // The scores scene opens by itself after the payout, so it has to be registered before the wait.
  register_game_scenes();
  for (int frame = 0; frame < 60 * 3 && World::scene_name() != kHighScoresSceneName; ++frame)
    step();
  ASSERT_EQ(World::scene_name(), kHighScoresSceneName);
  step(2);
  ASSERT_NE(HighScores::Instance(), nullptr);
  EXPECT_EQ(HighScores::Instance()->currentscore, 12345) << "the payout is the score to enter";
  EXPECT_EQ(HighScores::Instance()->state, HighScores::State::SHOWINGKEYBOARD);
}

TEST_F(FlowTest, StartIsRefusedWhileTheCreditIsBelowTheStake) {
  store("GCMultiplier", 9);
  build(10);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  // The stake is 20 and the credit 10, so the press must leave both flow and credit as they were.
  press(Button::Start);
  step(3);
  EXPECT_EQ(flow(), FlowState::WAITSTART);
  EXPECT_EQ(Credit::ValueGet(), 10);
  EXPECT_EQ(lamp(Button::GetCredit), FlashState::FLASH);
  EXPECT_EQ(lamp(Button::Start), FlashState::OFF);
}

TEST_F(FlowTest, NoCreditAlternatesWithZcaAndFreeGamesStillPlay) {
  store("GCMultiplier", 9);
  build(0);
  step(3);
  // With nothing to play for, the flow swaps between these two states, and either may be current
  // after three steps.
  EXPECT_TRUE(flow() == FlowState::ZCAINIT || flow() == FlowState::ZCA);
  EXPECT_EQ(lamp(Button::GetCredit), FlashState::FLASH);
  EXPECT_EQ(lamp(Button::Help), FlashState::LIT);
  // One free game is enough to reach WAITSTART with no credit at all, and playing it uses up the
  // game and takes no stake.
  FreeGames::ValueAdj(1);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(lamp(Button::Bet), FlashState::OFF) << "the stake is fixed in free games";
  press(Button::Start);
  step();
  EXPECT_EQ(flow(), FlowState::SPINNING);
  EXPECT_EQ(Credit::ValueGet(), 0);
  EXPECT_EQ(FreeGames::ValueGet(), 0);
  EXPECT_EQ(game->auto_freegames, 1);
}

TEST_F(FlowTest, HoldsAreOfferedOnlyOnUnlockedReelsAndKeepTheHeldReelStill) {
  store("GCMultiplier", 9);
  Levels::CurrentUnlocked = Levels::UNLOCKED_HOLD1 | Levels::UNLOCKED_HOLD3;
  // The draw out of a thousand is pinned to 1000, above the 920 under which OfferHolds gives
  // nothing, so holds are certain to come up.
  Random::set_override([](int32_t lo, int32_t hi) { return hi == 1001 ? 1000 : lo; });
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(game->HoldAvail, 0b101);
  EXPECT_EQ(lamp(Button::Hold1), FlashState::FLASH);
  EXPECT_EQ(lamp(Button::Hold2), FlashState::OFF);
  EXPECT_EQ(lamp(Button::Hold3), FlashState::FLASH);
  press(Button::Hold2);
  press(Button::Hold1);
  step();
  // HoldWait passes over a reel that is not on offer before it clears the input, so this press
  // stays set.
  EXPECT_TRUE(Buttons::Inputs[button_index(Button::Hold2)]) << "not offered: left alone";
  EXPECT_EQ(game->HeldMask, 0b1);
  EXPECT_EQ(lamp(Button::Hold1), FlashState::LIT);
  EXPECT_TRUE(game->HeldSprites[0]->active_self());
  press(Button::Hold3);
  press(Button::Hold1);
  step();
  // Each accepted press flips its reel's bit: 0b001 with presses on 1 and 3 becomes 0b100.
  EXPECT_EQ(game->HeldMask, 0b100) << "a second press lets reel 1 go";
  EXPECT_EQ(lamp(Button::Hold1), FlashState::FLASH);
  std::array<int32_t, 3> held{};
  // Reel 3 has index 2; its three symbols are noted before the spin to compare with those after
  // it.
  for (int row = 0; row < 3; ++row) held[row] = BaseReels::GetSymbol(2, row);
  press(Button::Start);
  step();
  // Start ends the offer and darkens its lamps and sprites, yet the choice of held reels still has
  // to reach the spin.
  EXPECT_EQ(game->HoldAvail, 0);
  EXPECT_EQ(lamp(Button::Hold3), FlashState::OFF);
  EXPECT_FALSE(game->HeldSprites[2]->active_self());
  ASSERT_TRUE(run_until(FlowState::REELWIN));
  for (int row = 0; row < 3; ++row) EXPECT_EQ(BaseReels::GetSymbol(2, row), held[row]);
}

TEST_F(FlowTest, TheBetIsLoweredToFitTheCreditWithATrillThatHoldsTheMachine) {
  store("GCMultiplier", 9);
  SettingsStore::get().set_int("BetIdx", 3);  // 5 a line: 100 for twenty lines
  build(95);
  EXPECT_TRUE(BaseGame::PauseFlow);
  EXPECT_EQ(flow(), FlowState::LOCKIN);
  // The old bet stays on the meter during the trill; the new one goes in only at its end.
  EXPECT_EQ(Bet::ValueGet(), 5);
  // The trill lasts 1.5 s, or 90 frames: 89 here still hold the machine and the next one frees it.
  step(89);
  EXPECT_TRUE(BaseGame::PauseFlow);
  step();
  EXPECT_FALSE(BaseGame::PauseFlow) << "after 1.5 s";
  EXPECT_EQ(Bet::ValueGet(), 3) << "the highest bet the credit pays";
  EXPECT_EQ(TotalBet::ValueGet(), 60);
  // The lowered bet is stored as well, so the next launch begins with index 2.
  EXPECT_EQ(SettingsStore::get().get_int("BetIdx", -1), 2);
  ASSERT_TRUE(run_until(FlowState::WAITSTART, 5));
}

TEST_F(FlowTest, TheFirstRunGivesAThousandAndHoldsTheMachineMeanwhile) {
  // 0 marks a player who has not had the opening credit yet.
  store("FirstRun", 0);
  store("GCMultiplier", 9);
  build(0);
  EXPECT_TRUE(BaseGame::PauseFlow);
  step();
  EXPECT_EQ(Credit::ValueGet(), 1000);
  // The mark is on the disc as soon as the credit shows, so a crash during the pop-up does not
  // make the next launch a first run again.
  EXPECT_EQ(after_crash("FirstRun"), 1);
  step(60);
  EXPECT_TRUE(BaseGame::PauseFlow) << "the pop-up shows a while";
  ASSERT_TRUE(run_until(FlowState::WAITSTART, 120));
}

}  // namespace
}  // namespace bv::game
