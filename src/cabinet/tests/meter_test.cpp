#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/audio/synth.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/count_up.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/plain_copy.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/cabinet/win.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

using MeterTest = CabinetTest;

TEST_F(MeterTest, AdjustClampsStoresAndSavesAtOnce) {
  struct Case {
    int32_t start, adj, expected;
  };
  const std::vector<Case> cases = {
      {200, -500, 0}, {99999990, 100, 100000000}, {5, INT_MAX, 100000000}, {5, INT_MIN, 0},
      {100, 23, 123},
  };
  auto& bank = make_meter<Bank>("Bank");
  World::flush();
  step();
  for (const auto& c : cases) {
    Bank::ValueSet(c.start);
    EXPECT_EQ(Bank::ValueAdj(c.adj), c.expected) << c.start << " + " << c.adj;
    EXPECT_EQ(label_text(bank), std::to_string(c.expected));
    EXPECT_EQ(after_crash("Bank"), c.expected);
  }
}

// The copy is the value, zero included: a copy left at the last positive value would give back
// credit already spent (or a bank already paid out) when the store is lost.
TEST_F(MeterTest, PlainCopyFollowsTheValueZeroIncluded) {
  make_meter<Credit>("Credit");
  World::flush();
  step();
  Credit::ValueSet(200);
  EXPECT_EQ(SettingsStore::get().get_int("SafeCredit", -1), 200);
  Credit::ValueAdj(-500);
  EXPECT_EQ(Credit::ValueGet(), 0);
  EXPECT_EQ(after_crash("Credit"), 0);
  EXPECT_EQ(SettingsStore::get().get_int("SafeCredit", -1), 0);
}

// The simulator defers its saves: the copy is written once, with the last value, at the flush,
// signed as an ordinary change signs it.
TEST_F(MeterTest, DeferredPlainCopyIsWrittenAtTheFlushWithTheLastValue) {
  make_meter<Credit>("Credit");
  World::flush();
  step();
  Credit::ValueSet(200);
  StoreChange::DeferSaves = true;
  Credit::ValueAdj(-30);
  Credit::ValueAdj(-20);
  auto& settings = SettingsStore::get();
  EXPECT_EQ(settings.get_int("SafeCredit", -1), 200);
  flush_plain_copies();
  EXPECT_EQ(settings.get_int("SafeCredit", -1), 150);
  const std::string deferred_signature = settings.get_string("SafeCreditSig");
  StoreChange::DeferSaves = false;
  Credit::ValueSet(150);
  EXPECT_EQ(settings.get_string("SafeCreditSig"), deferred_signature);
  flush_plain_copies();  // nothing kept back any more
  EXPECT_EQ(settings.get_int("SafeCredit", -1), 150);
}

// Stored values outside a meter's range are damage: each meter starts clamped, with a log line.
TEST_F(MeterTest, StoredValuesOutsideTheRangeStartClamped) {
  store("Credit", INT_MAX);
  store("Bank", -5000);
  testing::LogCapture log;
  make_meter<Credit>("Credit");
  make_meter<Bank>("Bank");
  World::flush();
  step();
  EXPECT_EQ(Credit::ValueGet(), GameMeters::kMoneyLimit);
  EXPECT_EQ(Bank::ValueGet(), 0);
  EXPECT_TRUE(log.contains("Credit: the stored 2147483647 is outside 0 to 100000000"));
  EXPECT_TRUE(log.contains("Bank: the stored -5000 is outside 0 to 100000000"));
}

TEST_F(MeterTest, NoShowChangesStoreButNotTheLabel) {
  auto& win = make_meter<Win>("Win");
  World::flush();
  step();
  Win::ValueSet(40);
  EXPECT_EQ(Win::ValueAdjNOSHOW(60), 100);
  EXPECT_EQ(label_text(win), "40");
  EXPECT_EQ(after_crash("Win"), 100);
  Win::ValueShowTemp(77);
  EXPECT_EQ(label_text(win), "77");
  EXPECT_EQ(Win::ValueGet(), 100);
}

// A device that has played (gift recorded) keeps credit 350 with its signed copy; then the
// copy is tampered with as a case says, the secured store's files are lost and the game starts
// again. Only an untouched copy beside the gift record is believed, and it stays the copy.
struct RestoreCase {
  const char* what;
  std::function<void(SettingsStore&)> tamper;
  int32_t expected_credit;
};

class MeterRestoreTest : public CabinetTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(MeterRestoreTest, ALostStoreIsRestoredOnlyFromATrustedCopy) {
  const auto& c = GetParam();
  First::RecordFirstRunGift();
  make_meter<Credit>("Credit");
  World::flush();
  step();
  Credit::ValueSet(350);
  StaticState::reset_all();  // the first run ends (the store's key and files stay)
  c.tamper(SettingsStore::get());
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("SecuredPlayerPrefs")) {
      std::filesystem::remove(entry.path());
    }
  }
  persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
  First::RestoreValues = true;  // the store's "OSVER" is gone with it

  testing::LogCapture log;
  auto& credit = make_meter<Credit>("Credit");
  World::flush();
  step();
  EXPECT_EQ(Credit::ValueGet(), c.expected_credit);
  EXPECT_EQ(label_text(credit), std::to_string(c.expected_credit));
  EXPECT_EQ(after_crash("Credit"), c.expected_credit);
  if (c.expected_credit > 0) {
    EXPECT_EQ(SettingsStore::get().get_int("SafeCredit", -1), c.expected_credit);
    EXPECT_EQ(persist::SecuredPlayerPrefs::TakeRestoreNotes(),
              std::vector<std::string>{"CREDIT 350 RESTORED FROM SETTINGS"});
  } else {
    EXPECT_TRUE(log.contains("Credit: the plain copy SafeCredit in ")) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeterRestoreTest,
    ::testing::Values(
        RestoreCase{"untouched", [](SettingsStore&) {}, 350},
        RestoreCase{"raised", [](SettingsStore& s) { s.set_int("SafeCredit", 100000000); }, 0},
        RestoreCase{"too high", [](SettingsStore& s) { s.set_int("SafeCredit", INT_MAX); }, 0},
        RestoreCase{"below zero", [](SettingsStore& s) { s.set_int("SafeCredit", -5000); }, 0},
        RestoreCase{"unsigned", [](SettingsStore& s) { s.delete_key("SafeCreditSig"); }, 0},
        RestoreCase{"gift record removed", [](SettingsStore& s) { s.delete_key("FirstRunGift"); },
                    0}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST_F(MeterTest, FastAutoForcesCreditAndBank) {
  store("Credit", 5);
  store("Bank", 77);
  DeveloperSwitches::InFastAuto = true;
  make_meter<Credit>("Credit");
  make_meter<Bank>("Bank");
  World::flush();
  step();
  EXPECT_EQ(Credit::ValueGet(), 1000);
  EXPECT_EQ(Bank::ValueGet(), 0);
}

TEST_F(MeterTest, SecondInstanceLogsAndKeepsTheFirst) {
  testing::LogCapture log;
  auto& first = make_meter<Win>("Win");
  make_meter<Win>("Win2");
  World::flush();
  step();
  EXPECT_EQ(Win::instance, &first);
  EXPECT_TRUE(log.contains("Cannot have two instances of singleton. Self destruction in 3..."));
}

TEST_F(MeterTest, FlashBlinksEverySpeedSecondsStartingWithTheNumber) {
  auto& win = make_meter<Win>("Win");
  World::flush();
  step();
  Win::ValueSet(55);
  Win::Flash(0.1f, true);
  std::string seen;
  for (int i = 0; i < 24; ++i) {
    step();
    seen += label_text(win).empty() ? '.' : 'N';
  }
  EXPECT_EQ(seen, "NNNNNN......NNNNNN......");
  Win::ValueShowTemp(9);  // during a dark phase: the next visible phase shows the value again
  step(6);
  EXPECT_EQ(label_text(win), "55");
  Win::Flash(0, false);
  EXPECT_EQ(label_text(win), "55");
  step(12);
  EXPECT_EQ(label_text(win), "55");
}

TEST_F(MeterTest, MoveIsOneSaveAndKeepsTheSum) {
  make_meter<Credit>("Credit");
  make_meter<Bank>("Bank");
  World::flush();
  step();
  Credit::ValueSet(10);
  Bank::ValueSet(12345);
  const auto file = dir.path() / "SecuredPlayerPrefs.json";
  auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  {
    MeterChange change;
    change.set(*Bank::instance, 12000);
    EXPECT_EQ(bytes(), before);  // nothing reaches the disc until the change ends
    change.adjust(*Credit::instance, 345);
    EXPECT_EQ(bytes(), before);
  }
  EXPECT_NE(bytes(), before);
  EXPECT_EQ(after_crash("Credit") + after_crash("Bank"), 12355);

  // Every step of a payout leaves a consistent store behind it.
  // Bounded: a move that takes nothing fails here instead of spinning to the test's timeout.
  for (int step = 0; step < 20 && Bank::ValueGet() > 0; ++step) {
    ASSERT_GT(StoredMeter::Move(*Bank::instance, *Credit::instance, 1000), 0);
    EXPECT_EQ(after_crash("Credit") + after_crash("Bank"), 12355);
  }
  EXPECT_EQ(Bank::ValueGet(), 0);
  EXPECT_EQ(Credit::ValueGet(), 12355);
}

TEST_F(MeterTest, MoveIsCutToWhatBothMetersAllow) {
  make_meter<Credit>("Credit");
  make_meter<Bank>("Bank");
  World::flush();
  step();
  Credit::ValueSet(99999990);
  Bank::ValueSet(500);
  EXPECT_EQ(StoredMeter::Move(*Bank::instance, *Credit::instance, 100), 10);
  EXPECT_EQ(Credit::ValueGet(), 100000000);
  EXPECT_EQ(Bank::ValueGet(), 490);
  Credit::ValueSet(0);
  EXPECT_EQ(StoredMeter::Move(*Bank::instance, *Credit::instance, 1000), 490);
  EXPECT_EQ(StoredMeter::Move(*Bank::instance, *Credit::instance, -5), 0);
  EXPECT_EQ(after_crash("Credit") + after_crash("Bank"), 490);
}

class CountUpTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    auto& sounds_object = World::create("Sounds");
    auto& sounds = sounds_object.add_component<Sounds>();
    sounds.SFXAudioSource = &sounds_object.add_component<AudioSource>();
    win = &make_meter<Win>("Win");
    win->SFX_Chink = share(synth::tone(880, 0.05f));
    win->SFX_Till = share(synth::tone(440, 0.5f));
    World::flush();
    step();
  }
  // Starts the count-up and records each new label text and the chinks until the till.
  void count(int32_t total) {
    win->start_routine(Win::TranferToWin(total));
    for (int frame = 0; frame < 2000 && till_frame < 0; ++frame) {
      record();
      step();
    }
  }
  void record() {
    const std::string text = label_text(*win);
    if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
    auto* sfx = Sounds::instance->SFXAudioSource.get();
    if (sfx->clip == win->SFX_Till && till_frame < 0) till_frame = Time::frame_count();
    if (sfx->clip == win->SFX_Chink) last_chink_pitch = sfx->pitch;
  }
  Win* win = nullptr;
  std::vector<std::string> shown;
  int64_t till_frame = -1;
  float last_chink_pitch = 0;
};

TEST_F(CountUpTest, TranferToWinCountsInStepsThatEndExactly) {
  count(1234);
  std::vector<std::string> expected = {"0", "1000", "1100", "1200", "1210", "1220"};
  for (int v = 1221; v <= 1234; ++v) expected.push_back(std::to_string(v));
  EXPECT_EQ(shown, expected);
  EXPECT_NEAR(last_chink_pitch, 1.9f + 19 * 0.004f, 1e-4);  // twenty chinks
  EXPECT_EQ(after_crash("Win"), 1234);
  step(54);  // the till's 0.9 s
  EXPECT_FALSE(win->flashing);
  EXPECT_EQ(label_text(*win), "1234");
}

TEST_F(CountUpTest, TranferToWinOfNothingStillChinksOnceAndTills) {
  Win::ValueSet(70);
  count(0);
  EXPECT_EQ(shown, std::vector<std::string>{"70"});
  EXPECT_NEAR(last_chink_pitch, 1.9f, 1e-4);
  EXPECT_GT(till_frame, 0);
  EXPECT_TRUE(win->flashing);
}

TEST_F(CountUpTest, StartDuringTheCountShowsTheTotalAtOnceAndTakesThePress) {
  Win::ValueSet(5);
  win->start_routine(Win::TranferToWin(1234));
  step(7);
  ASSERT_NE(label_text(*win), "1239");
  Buttons::Inputs[static_cast<size_t>(Button::Start)] = true;
  step();
  EXPECT_EQ(label_text(*win), "1239");
  EXPECT_FALSE(Buttons::Inputs[static_cast<size_t>(Button::Start)]);  // no collect as well
  EXPECT_FALSE(win->flashing);
  EXPECT_EQ(after_crash("Win"), 1239);
}

TEST(CountUpStep, MarginsKeepTheCountBelowTheTarget) {
  for (int32_t left = 0; left < 5000; ++left) EXPECT_LE(count_up_step(left), std::max(left, 1));
}

}  // namespace
}  // namespace bv::game
