#include "src/extras/gamble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "src/basegame/tests/game_fixture.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/slide_glass.h"
#include "src/core/cycle_flags.h"
#include "src/record/game_in_progress.h"
#include "src/scenes/gamble_board.h"
#include "src/scenes/game_scene_sounds.h"

namespace bv::game {
namespace {

// A gamble on the scene's board, with the bank, the win meter and the panel it drives.
class GambleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    make_meter<Bank>("Bank");
    make_meter<Win>("Win");
    build_panel();
    gamble_object = &World::create("Gamble");
    build_gamble_board(*gamble_object);
    wire_game_scene_sounds(*gamble_object);
    gamble = gamble_object->get_component<Gamble>();
    World::flush();
    step();
  }

  // Enters the gamble with `entry` (also the win meter's value) and waits for the board.
  void enter(int32_t entry) {
    Win::ValueSet(entry);
    CycleFlags::GambleFinished = false;
    Gamble::SetPreGambleWin(entry);
    gamble->Init();
    step(61);
  }
  // An empty bank, and `entry` handed to the gamble as the base game hands a win over: stored
  // in the game in progress as the gamble's stake.
  void enter_handed_over(int32_t entry) {
    store("Bank", 0);
    Bank::instance->load();
    {
      MeterChange change;
      GameRecord game;
      game.phase = FlowState::GAMBLING;
      game.gamble_stake = entry;
      GameInProgress::Begin(change, game);
    }
    enter(entry);
  }
  bool run_until(const std::function<bool()>& done, int limit = 3000) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // Picks `b` with the light on `from`, the card drawn being `final`; returns once decided.
  void pick(Button b, int32_t from, int32_t final) {
    gamble->cardcurpos = from;
    Random::set_override([final](int32_t, int32_t) { return final; });
    press(b);
    step();
    ASSERT_TRUE(run_until([&] { return gamble->pending_final == Gamble::kNoPick; }));
  }
  // The bank after every change until the gamble ends, with the time of each change.
  struct Banked {
    std::vector<int32_t> steps;
    std::vector<double> times;
  };
  Banked bank_until_finished() {
    Banked out;
    int32_t last = Bank::ValueGet();
    run_until([&] {
      if (const int32_t now = Bank::ValueGet(); now != last) {
        out.steps.push_back(now - last);
        out.times.push_back(Time::time());
        EXPECT_EQ(after_crash("Bank"), now) << "each step is saved at once";
        last = now;
      }
      return CycleFlags::GambleFinished;
    });
    return out;
  }
  static std::vector<std::string> history_shown() {
    std::vector<std::string> shown;
    for (int slot = 0; slot < Gamble::NUMGAMBLEHISTORY; ++slot) {
      auto* card = World::find("Gamble/Board/History/CardHist" + std::to_string(slot));
      if (card->active_self()) shown.push_back(card->get_component<Sprite>()->sprite_name);
    }
    return shown;
  }

  GameObject* gamble_object = nullptr;
  Gamble* gamble = nullptr;
};

TEST_F(GambleTest, SixtyThousandCollectsAtOnceInOneSaveStepsIntoTheBank) {
  store("Bank", 500);
  Bank::instance->load();
  enter(60000);
  EXPECT_TRUE(SlideGlass::DisableSlide);
  EXPECT_EQ(lamp(Button::GamCollect), FlashState::OFF) << "taken at once: no press works";
  EXPECT_EQ(lamp(Button::GamRed), FlashState::OFF);
  const Banked banked = bank_until_finished();
  // A step is taken only while more than it is left: 10,000 left goes on in thousands.
  std::vector<int32_t> expected{30000, 10000, 10000};
  for (int32_t step : {1000, 100, 10}) expected.insert(expected.end(), 9, step);
  expected.insert(expected.end(), 10, 1);
  EXPECT_EQ(banked.steps, expected);
  EXPECT_EQ(Bank::ValueGet(), 60500);
  EXPECT_EQ(Win::ValueGet(), 60000) << "the win meter is left alone";
  EXPECT_EQ(SettingsStore::get().get_int("Glory"), 60000);
  EXPECT_FALSE(SlideGlass::DisableSlide);
}

TEST_F(GambleTest, CollectingFortyOneThousandTakesThirteenStepsATenthApart) {
  enter(41235);
  EXPECT_EQ(lamp(Button::GamRed), FlashState::FLASH) << "twice 41,235 is within the limit";
  press(Button::GamCollect);
  const Banked banked = bank_until_finished();
  EXPECT_EQ(banked.steps,
            (std::vector<int32_t>{30000, 10000, 1000, 100, 100, 10, 10, 10, 1, 1, 1, 1, 1}));
  for (size_t i = 1; i < banked.times.size(); ++i)
    EXPECT_NEAR(banked.times[i] - banked.times[i - 1], 0.12, 1.0 / 60 + 1e-9);
  EXPECT_EQ(gamble->Winval, 0);
  EXPECT_EQ(gamble_object->find_child("Board/Winval")->get_component<Label>()->text, "0");
}

TEST_F(GambleTest, TheHigherPicksAreOfferedOnlyWithinTheLimitOfTheEntryWin) {
  struct Case {
    int32_t entry;
    bool jqka, ka, ace;
  };
  for (const Case& c : {Case{10000, true, true, false}, Case{8333, true, true, true},
                        Case{8334, true, true, false}, Case{16666, true, true, false},
                        Case{16667, true, false, false}, Case{33334, false, false, false},
                        Case{50000, false, false, false}, Case{5, true, true, true}}) {
    SCOPED_TRACE(c.entry);
    Buttons::ButtonsOff();
    Gamble::SetPreGambleWin(c.entry);
    ASSERT_EQ(gamble->gamblewait(true), GAMBLE_NOTPRESSED);
    EXPECT_EQ(lamp(Button::GamRed), FlashState::FLASH);
    EXPECT_EQ(lamp(Button::GamBlack), FlashState::FLASH);
    EXPECT_EQ(lamp(Button::GamJQKA) == FlashState::FLASH, c.jqka);
    EXPECT_EQ(lamp(Button::GamKA) == FlashState::FLASH, c.ka);
    EXPECT_EQ(lamp(Button::GamA) == FlashState::FLASH, c.ace);
    EXPECT_EQ(lamp(Button::GamCollect), FlashState::LIT);
  }
  Gamble::SetPreGambleWin(50001);
  EXPECT_EQ(gamble->gamblewait(true), GAMBLE_COLLECT) << "twice 50,001 is over the limit";
}

TEST_F(GambleTest, APickNotOnOfferIsDroppedAndTheNextOneTaken) {
  enter(10000);
  press(Button::GamA);
  step(3);
  EXPECT_EQ(gamble->option, GAMBLE_NOTPRESSED) << "the ace would pay 120,000";
  EXPECT_FALSE(Buttons::Inputs[button_index(Button::GamA)]);
  EXPECT_EQ(lamp(Button::GamRed), FlashState::FLASH);
  press(Button::GamKA);
  step();
  EXPECT_EQ(gamble->option, GAMBLE_X6);
  EXPECT_EQ(lamp(Button::GamKA), FlashState::OFF) << "taken: no press works during the reveal";
  EXPECT_EQ(lamp(Button::GamRed), FlashState::OFF);
}

TEST_F(GambleTest, EachPickWinsOnItsCardsAndPaysItsMultiple) {
  struct Case {
    gamble_options option;
    int32_t pays;
    std::vector<int32_t> winning;
  };
  for (const Case& c :
       {Case{GAMBLE_RED, 2, {0, 2, 4, 6, 8, 10}}, Case{GAMBLE_BLACK, 2, {1, 3, 5, 7, 9, 11}},
        Case{GAMBLE_X3, 3, {8, 9, 10, 11}}, Case{GAMBLE_X6, 6, {10, 11}},
        Case{GAMBLE_X12, 12, {11}}}) {
    SCOPED_TRACE(kGambleOptionNames[c.option]);
    int32_t returned = 0;
    for (int32_t card = 0; card < Gamble::NUMGAMBLECARDS; ++card) {
      gamble->cardcurpos = card;
      const int32_t pays = gamble->gamble_dec(c.option);
      const bool wins = std::find(c.winning.begin(), c.winning.end(), card) != c.winning.end();
      EXPECT_EQ(pays, wins ? c.pays : 0) << "card " << card;
      returned += pays;
    }
    EXPECT_EQ(returned, Gamble::NUMGAMBLECARDS) << "each pick returns its stake on average";
  }
}

// Each pick's panel: lit steady from the press while the light runs, flashing on a win, dark
// after a loss; and the board shows the picks left to right in the order of their buttons.
TEST_F(GambleTest, ThePickMadeIsLitOnTheBoardInTheButtonsOrder) {
  float last_x = -1e9f;
  int index = 0;
  for (const GamblePick& p : kGamblePicks) {
    SCOPED_TRACE(kGambleOptionNames[p.option]);
    GameObject* panel = gamble->WinPanels[static_cast<size_t>(p.panel)].get();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->transform.local_position.x, last_x) << "out of the buttons' order";
    last_x = panel->transform.local_position.x;

    enter(5);
    const bool win = index++ % 2 == 0;  // red, J Q K A and the ace win; black and K A lose
    const int32_t card = win ? p.lowest_card : (p.wins(0) ? 1 : 0);
    gamble->cardcurpos = 0;
    Random::set_override([card](int32_t, int32_t) { return card; });
    press(p.button);
    for (int frame = 0; frame < 30; ++frame) {
      step();
      ASSERT_TRUE(panel->active_self()) << "frame " << frame;
      EXPECT_FALSE(gamble->flashing);
      for (const auto& other : gamble->WinPanels) {
        EXPECT_TRUE(other.get() == panel || !other->active_self());
      }
    }
    ASSERT_TRUE(run_until([&] { return gamble->flashing || !panel->active_self(); }));
    EXPECT_EQ(gamble->flashing, win) << "a win flashes the pick";
    if (win) {
      ASSERT_TRUE(run_until([&] { return lamp(Button::GamRed) == FlashState::FLASH; }));
      EXPECT_FALSE(panel->active_self()) << "the next turn starts with the board dark";
      gamble->option = GAMBLE_ENDED;
    }
    ASSERT_TRUE(run_until([] { return CycleFlags::GambleFinished; }));
  }
}

TEST_F(GambleTest, TheLightFromThreeToOneTakesThirtyFourSlowingSteps) {
  EXPECT_EQ(Gamble::light_steps(3, 1), 34);
  EXPECT_EQ(Gamble::light_steps(1, 1), 24);
  EXPECT_EQ(Gamble::light_steps(0, 11), 35);
  enter(100);
  gamble->cardcurpos = 3;
  Random::set_override([](int32_t, int32_t) { return 1; });
  press(Button::GamRed);
  step();
  std::vector<double> step_times;
  int32_t at = gamble->cardcurpos;
  run_until([&] {
    if (gamble->cardcurpos != at) {
      EXPECT_EQ(gamble->cardcurpos, (at + 1) % 12);
      at = gamble->cardcurpos;
      step_times.push_back(Time::time());
    }
    return gamble->pending_final == Gamble::kNoPick;
  });
  ASSERT_EQ(step_times.size(), 34u);
  EXPECT_EQ(gamble->cardcurpos, 1);
  EXPECT_LT(step_times[1] - step_times[0], step_times.back() - step_times[32])
      << "the light slows down";
  EXPECT_EQ(gamble->CardsBigSprites[1]->sprite_name, "CardsBig_1") << "the drawn card shows";
  EXPECT_EQ(gamble->CardsBigSprites[3]->sprite_name, "CardsBig_12");
}

// From the press of a pick to the picks offered again after a win on red (3 to 10 on the ring),
// with quick play off and on: the same result, the quick one in about a second.
TEST_F(GambleTest, QuickPlayShortensTheRevealToAboutASecond) {
  struct Case {
    bool quick;
    double at_least, at_most;
  };
  for (const Case& c : {Case{false, 6, 12}, Case{true, 0.5, 1.2}}) {
    SCOPED_TRACE(c.quick ? "quick" : "shown in full");
    SettingsStore::get().set_int("QuickPlay", c.quick ? 1 : 0);
    enter(5);
    const double pressed = Time::time();
    pick(Button::GamRed, 3, 10);
    ASSERT_TRUE(run_until([&] { return lamp(Button::GamRed) == FlashState::FLASH; }));
    const double took = Time::time() - pressed;
    EXPECT_GE(took, c.at_least);
    EXPECT_LE(took, c.at_most);
    EXPECT_EQ(gamble->Winval, 10);
    gamble->option = GAMBLE_ENDED;  // leave this turn
    ASSERT_TRUE(run_until([] { return CycleFlags::GambleFinished; }));
  }
}

TEST_F(GambleTest, AWinOnRedDoublesTheStakeAndOffersTheSameTurnAgain) {
  enter_handed_over(5);
  pick(Button::GamRed, 3, 4);
  EXPECT_EQ(gamble->Winval, 10);
  ASSERT_TRUE(run_until([&] { return lamp(Button::GamRed) == FlashState::FLASH; }));
  for (Button b : {Button::GamBlack, Button::GamJQKA, Button::GamKA, Button::GamA})
    EXPECT_EQ(lamp(b), FlashState::FLASH) << button_name(b);
  EXPECT_EQ(lamp(Button::GamCollect), FlashState::LIT);
  EXPECT_EQ(Gamble::StoredHistory()[0], 5) << "card 4 went into the history";
  EXPECT_EQ(Bank::ValueGet(), 0);

  pick(Button::GamBlack, 4, 6);
  EXPECT_EQ(gamble->Winval, 0);
  ASSERT_TRUE(run_until([] { return CycleFlags::GambleFinished; }));
  EXPECT_EQ(Bank::ValueGet(), 0) << "a loss banks nothing";
  EXPECT_EQ(Win::ValueGet(), 5);
  EXPECT_EQ(history_shown(), (std::vector<std::string>{"CardsSmall_4", "CardsSmall_6"}));
  EXPECT_EQ(lamp(Button::GamBlack), FlashState::OFF);
  EXPECT_EQ(GameInProgress::Step(Gamble::kPicksStep),
            (std::vector<int32_t>{GAMBLE_RED, 4, GAMBLE_BLACK, 6}))
      << "the game's record keeps every pick";
}

TEST_F(GambleTest, TheEleventhCardDropsTheOldestAndTheRowSurvivesARestart) {
  SettingsStore::get().set_int("History3", 99);  // damaged: read as empty from there on
  enter(100);
  EXPECT_EQ(history_shown(), std::vector<std::string>{});
  for (int32_t card = 0; card < 11; ++card) gamble->addto_gamble_history(card);
  std::vector<std::string> expected;
  for (int32_t card = 1; card < 11; ++card)
    expected.push_back("CardsSmall_" + std::to_string(card));
  EXPECT_EQ(history_shown(), expected);

  SettingsStore::bind(dir.path() / "settings.json");  // what a restart reads from the disc
  gamble->gamble_history = {};
  gamble->drawhistory();
  enter(100);
  EXPECT_EQ(history_shown(), expected);
  EXPECT_EQ(SettingsStore::get().get_int("History0"), 2);
  EXPECT_EQ(SettingsStore::get().get_int("History9"), 11);
}

// The sim defers saves for the whole run; a history card must leave that as it was.
TEST_F(GambleTest, AHistoryCardKeepsADeferringStoreDeferred) {
  enter(100);
  SettingsStore::get().set_deferred_saves(true);
  gamble->addto_gamble_history(4);
  EXPECT_TRUE(SettingsStore::get().deferred_saves());
  EXPECT_TRUE(SettingsStore::get().dirty()) << "left for the frame end's save";
  SettingsStore::get().save_if_dirty();
  SettingsStore::bind(dir.path() / "settings.json");
  EXPECT_EQ(SettingsStore::get().get_int("History0"), 5);
}

// What the gamble holds is the game in progress's stake: the drawn card's result is stored
// before the light runs, and each collect step leaves the stake and enters the bank in one save,
// so a crash at any moment leaves bank + stake whole (the base game banks the stake on resume).
TEST_F(GambleTest, TheStakeIsStoredWithEachCardAndEachCollectStep) {
  struct Case {
    int32_t final;
    int32_t stake;  // once the card is drawn
  };
  for (const Case& c : {Case{6, 800}, Case{7, 0}}) {
    SCOPED_TRACE(c.final);
    enter_handed_over(400);
    Random::set_override([&c](int32_t, int32_t) { return c.final; });
    press(Button::GamRed);
    step(5);  // the light is running
    ASSERT_NE(gamble->pending_final, Gamble::kNoPick);
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    GameInProgress::Load();
    EXPECT_EQ(GameInProgress::Get().gamble_stake, c.stake);
    EXPECT_EQ(GameInProgress::Step(Gamble::kPicksStep),
              (std::vector<int32_t>{GAMBLE_RED, c.final}));
    if (c.stake > 0) {
      ASSERT_TRUE(run_until([&] { return gamble->pending_final == Gamble::kNoPick; }));
      press(Button::GamCollect);
      for (int frame = 0; frame < 600 && gamble->Winval > 0; ++frame) {
        step();
        persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
        GameInProgress::Load();
        EXPECT_EQ(Bank::ValueGet() + GameInProgress::Get().gamble_stake, c.stake);
        EXPECT_EQ(after_crash("Bank") + GameInProgress::Get().gamble_stake, c.stake);
      }
      EXPECT_EQ(after_crash("Bank"), c.stake);
    }
    gamble->stop_all_routines();
  }
}

// Every pick through the whole routine, won and lost, and a crash at each step: what the player
// holds (the bank and the stored stake the next launch banks) is the pick's own multiple, never
// another pick's.
TEST_F(GambleTest, EachPickWonOrLostOrCrashedAtAnyStepKeepsItsOwnMultiple) {
  struct Case {
    Button button;
    int32_t pays, wins_on, loses_on;
  };
  enum class Ending { Collected, CrashAwaitingNext, CrashWinningLight, CrashLosingLight, Lost };
  const Case cases[] = {{Button::GamRed, 2, 0, 1},
                        {Button::GamBlack, 2, 1, 0},
                        {Button::GamJQKA, 3, 8, 7},
                        {Button::GamKA, 6, 10, 9},
                        {Button::GamA, 12, 11, 10}};
  for (const Case& c : cases) {
    for (Ending ending : {Ending::Collected, Ending::CrashAwaitingNext, Ending::CrashWinningLight,
                          Ending::CrashLosingLight, Ending::Lost}) {
      SCOPED_TRACE(std::string(button_name(c.button)) + " ending " +
                   std::to_string(static_cast<int>(ending)));
      enter_handed_over(100);
      const bool wins = ending != Ending::CrashLosingLight && ending != Ending::Lost;
      const int32_t owed = wins ? 100 * c.pays : 0;
      if (ending == Ending::CrashWinningLight || ending == Ending::CrashLosingLight) {
        const int32_t final = wins ? c.wins_on : c.loses_on;
        Random::set_override([final](int32_t, int32_t) { return final; });
        press(c.button);
        step(5);  // the light is running
        ASSERT_NE(gamble->pending_final, Gamble::kNoPick);
      } else {
        pick(c.button, 3, wins ? c.wins_on : c.loses_on);
        EXPECT_EQ(gamble->Winval, owed);
        if (ending == Ending::Lost) {
          ASSERT_TRUE(run_until([] { return CycleFlags::GambleFinished; }));
        } else {
          ASSERT_TRUE(run_until([&] { return lamp(Button::GamRed) == FlashState::FLASH; }));
          if (ending == Ending::Collected) {
            press(Button::GamCollect);
            bank_until_finished();
          }
        }
      }
      persist::SecuredPlayerPrefs::SetSecretKey(kSecret);  // what a launch now reads
      GameInProgress::Load();
      EXPECT_EQ(after_crash("Bank") + GameInProgress::Get().gamble_stake, owed);
      gamble->stop_all_routines();
    }
  }
}

TEST_F(GambleTest, ALongRunOnRedStopsAtTheMeterLimitInsteadOfWrapping) {
  enter(100);
  gamble->Winval = 60000000;
  pick(Button::GamRed, 0, 2);
  EXPECT_EQ(gamble->Winval, GameMeters::kMoneyLimit);
}

}  // namespace
}  // namespace bv::game
