// The meter audit: the money meters checked against the ledger kept in the same save. Damage that
// the store's signature cannot see (a meter or the ledger rewritten through the store itself)
// stops play at the next launch; honest play and an honest relaunch never do.
#include "src/record/meter_audit.h"

#include <gtest/gtest.h>

#include <string>

#include "src/basegame/tests/flow_fixture.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/meter_reconcile.h"
#include "src/core/cycle_flags.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

// Plays one winning game so that the save holds both meters and a ledger that agree, alters one of
// them through the store, then relaunches on what reached the disc and looks at whether play
// stops. One test follows the stopped machine, the other reconciles it and plays on. The order is
// fixed: play, tamper, relaunch, because the relaunched machine must find the altered figures
// already saved.
class MeterAuditTest : public FlowTest {
 protected:
  // A new process on what reached the disc.
  static void new_process() {
    Random::set_override(nullptr);
    World::reset();
    StaticState::reset_all();
    // Set again after the static state is reset and before the store is reloaded under the same
    // key.
    GameSettings::store_secret = kSecret;
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
  }
  // A relaunch with the banner the audit writes on.
  void relaunch() {
    new_process();
    auto& holder = World::create("MessageBanner");
    auto& banner = holder.add_component<MessageBanner>();
    banner.BannerObject = &World::create("BannerObject", &holder);
    auto& text = World::create("BannerText", banner.BannerObject.get());
    text.add_component<Label>();
    banner.LabelObject = &text;
    // Calls rebuild and not build, since build empties the game record and stores a new credit,
    // which would wipe out the tampering under test.
    rebuild();
  }
  // One game played to its end from a credit of 1000.
  void play_a_game() {
    // Both tests loop over several cases on one store, so each game begins from a new process with
    // its meters stored anew; build then clears the ledger the last case left.
    new_process();
    store("Bank", 0);
    store("GCMultiplier", 9);
    build(1000);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    arrange_next_spin(find_window((1 << 2) | (1 << 6), B::LINE1TO20));
    press(Button::Start);
    ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
    press(Button::Start);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    ASSERT_FALSE(MeterAudit::Stopped());
  }
  static void tamper_ledger(int64_t banked_more) {
    GameRecord record = GameInProgress::Get();
    record.banked += banked_more;
    persist::SecuredPlayerPrefs::SetString(GameInProgress::kKey, GameInProgress::to_text(record));
    persist::SecuredPlayerPrefs::Save();
  }
};

TEST_F(MeterAuditTest, AMeterOrTheLedgerRewrittenInASignedSaveStopsPlay) {
  // Each tampers the store after a game and gives what the audit must name ("" for none).
  using Tamper = std::string (*)(int32_t credit, int32_t bank);
  struct Case {
    const char* name;
    Tamper tamper;
  };
  for (const Case& c : {
           // Spelled std::string() because the lambda's return type must match Tamper exactly to
           // convert to the function pointer.
           Case{"nothing touched", [](int32_t, int32_t) { return std::string(); }},
           Case{"credit raised",
                [](int32_t credit, int32_t bank) {
                  store("Credit", credit + 500);
                  return "credit " + std::to_string(credit + 500) + " + bank " +
                         std::to_string(bank);
                }},
           Case{"bank raised",
                [](int32_t credit, int32_t bank) {
                  store("Bank", bank + 200);
                  return "credit " + std::to_string(credit) + " + bank " +
                         std::to_string(bank + 200);
                }},
           Case{"the ledger's banked raised",
                [](int32_t, int32_t bank) {
                  tamper_ledger(300);
                  // The game started with an empty bank, so the ledger's banked equals the bank
                  // meter until 300 is added.
                  return "banked " + std::to_string(bank + 300);
                }},
       }) {
    SCOPED_TRACE(c.name);
    play_a_game();
    const int32_t credit = after_crash("Credit");
    const int32_t bank = after_crash("Bank");
    // Meters and ledger must agree here, or a stop after the relaunch could not be put down to the
    // tampering.
    ASSERT_EQ(credit + bank, GameInProgress::Get().ledger_balance()) << "the honest ledger";
    const std::string fault = c.tamper(credit, bank);
    // Read after the tampering, so a raised credit is expected to stay raised: the stop neither
    // takes a stake nor corrects the meter.
    const int32_t stored_credit = after_crash("Credit");
    relaunch();
    const bool honest = fault.empty();
    EXPECT_EQ(run_until(FlowState::WAITSTART, 300), honest);
    EXPECT_EQ(MeterAudit::Stopped(), !honest);
    EXPECT_EQ(bool(CycleFlags::PauseFlow), !honest) << "a failed audit holds the cycle";
    // An empty string is found at position 0, so this line only constrains the tampered cases.
    EXPECT_NE(MeterAudit::Fault().find(fault), std::string::npos) << MeterAudit::Fault();
    EXPECT_EQ(MessageBanner::IsOpen(), !honest);
    EXPECT_EQ(MessageBanner::Text(), honest ? "" : MeterAudit::kStoppedText);
    if (!honest) {
      press(Button::Start);
      step(60);
      EXPECT_EQ(after_crash("Credit"), stored_credit) << "no stake is taken";
      EXPECT_FALSE(GameInProgress::InProgress());
    }
  }
}

TEST_F(MeterAuditTest, ReconcileSetsTheMetersToTheLedgerRecordsItAndPlayGoesOn) {
  struct Case {
    const char* name;
    int32_t credit_more, bank_more, banked_more;
  };
  for (const Case& c : {Case{"credit raised", 500, 0, 0}, Case{"bank raised", 0, 200, 0},
                        Case{"the ledger's banked raised", 0, 0, 300}}) {
    SCOPED_TRACE(c.name);
    play_a_game();
    const int32_t bank = after_crash("Bank");
    store("Credit", after_crash("Credit") + c.credit_more);
    store("Bank", bank + c.bank_more);
    if (c.banked_more) tamper_ledger(c.banked_more);
    relaunch();
    step(5);
    ASSERT_TRUE(MeterAudit::Stopped());
    // The count lives in the save and can carry over from the case before, so the check is for one
    // more than this, not for 1.
    const int32_t reconciles = persist::SecuredPlayerPrefs::GetInt(MeterAudit::kCountKey, 0);
    EXPECT_NE(MeterReconcile::Reconcile(), "");
    EXPECT_FALSE(MeterAudit::Stopped());
    const int64_t ledger = GameInProgress::Get().ledger_balance();
    EXPECT_EQ(after_crash("Credit") + after_crash("Bank"), ledger);
    // The bank keeps its stored value up to the ledger's balance and the credit takes the rest.
    // With a ledger of 1000 and a bank raised from 40 to 240, the bank stays 240 and the credit
    // becomes 760.
    EXPECT_EQ(after_crash("Bank"), std::min<int64_t>(bank + c.bank_more, ledger)) << "kept";
    EXPECT_EQ(after_crash(MeterAudit::kCountKey), reconciles + 1) << "recorded in the save";
    EXPECT_NE(persist::SecuredPlayerPrefs::GetString(MeterAudit::kLastKey, "").find("ledger"),
              std::string::npos);
    EXPECT_TRUE(run_until(FlowState::WAITSTART, 300)) << "play goes on";
    // With the meters now equal to the ledger, a second call has nothing to change.
    EXPECT_NE(MeterReconcile::Reconcile().find("nothing to reconcile"), std::string::npos);
    relaunch();
    EXPECT_TRUE(run_until(FlowState::WAITSTART, 300)) << "and stays on after a relaunch";
  }
}

}  // namespace
}  // namespace bv::game
