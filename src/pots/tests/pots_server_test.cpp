#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/total_bet.h"
#include "src/core/device_key.h"
#include "src/persist/secured_player_prefs.h"
#include "src/pots/tests/pot_server_fixture.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;
using PotsServerTest = PotServerFixture;

std::string shown(int pot) {
  return Pots::AllPots[size_t(pot)].Display->SpriteDisplay->text;
}

TEST_F(PotsServerTest, TheFirstRefreshOnAnEmptyStoreJumpsEveryDisplayToTheServer) {
  // No stake is reported here, so the four seeds must come back unchanged on the displays, in
  // CurrentDisplayValue and in the saved MaxDisplayValue0 to MaxDisplayValue3.
  start_server({"pot_seeds=10000,5000,2500,1000"});
  GameSceneFixture::load_game_scene();
  EXPECT_EQ(shown(0), "0");
  EXPECT_TRUE(World::find("WifiSymbol")->active_self()) << "the refresh is in flight";
  ASSERT_TRUE(wait_for(idle));
  EXPECT_FALSE(World::find("WifiSymbol")->active_self());
  const std::vector<std::string> expected{"10000", "5000", "2500", "1000"};
  for (int pot = 0; pot < 4; ++pot) {
    EXPECT_EQ(shown(pot), expected[size_t(pot)]);
    EXPECT_EQ(Pots::AllPots[size_t(pot)].CurrentDisplayValue, std::stoi(expected[size_t(pot)]));
    EXPECT_EQ(SecuredPlayerPrefs::GetInt("MaxDisplayValue" + std::to_string(pot), 0),
              std::stoi(expected[size_t(pot)]));
  }
  EXPECT_EQ(Pots::MaxDispPots.size(), 7u);
}

// Each unit of stake adds one to every pot, so the server's pots count what reached it.
TEST_F(PotsServerTest, EveryStakeReachesTheServerOnceAlsoAcrossARestart) {
  start_server({"pot_share=1", "pot_seeds=10000,5000,2500,1000"});
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  Pots::STDONE(100);
  Pots::STDONE(200);
  EXPECT_EQ(Pots::StoredVTP(), 300);
  EXPECT_FALSE(Pots::refreshing()) << "below 500 nothing is sent";

  // A restart: the scene built afresh from the saved game reports the 300 at once.
  StaticState::reset_all();
  // reset_all drops static state, so the scene registrations, the hook that polls HttpClient at
  // each frame end and the store's key are put back by hand. The key comes before StoredVTP is
  // read, since the 300 can now come only from the saved game.
  register_game_scenes();
  World::add_frame_end_hook([] { HttpClient::get().poll(); });
  SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
  EXPECT_EQ(Pots::StoredVTP(), 300);
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(Pots::StoredVTP(), 0);
  // 10000 + 300: the stake held before the restart arrived exactly once.
  EXPECT_EQ(server_pots()[0], 10300);

  // Stake collected while a refresh is in flight stays for the next one.
  Pots::STDONE(500);
  ASSERT_TRUE(Pots::refreshing());
  // The refresh in flight carries the 500 held when it began. These 20 bring the total to 520, and
  // the answer takes off 500, not everything held.
  Pots::STDONE(20);
  EXPECT_EQ(Pots::StoredVTP(), 520);
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(Pots::StoredVTP(), 20) << "only what the refresh reported is taken off";
  EXPECT_EQ(server_pots()[0], 10800);
  // 20 + 480 is exactly 500, which is already enough to send.
  Pots::STDONE(480);
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(Pots::StoredVTP(), 0);
  // 300 + 500 + 500 = 1300 of stake in all, added in full to each seed: 10000 becomes 11300 and
  // 1000 becomes 2300.
  EXPECT_EQ(server_pots(), (std::vector<int64_t>{11300, 6300, 3800, 2300}));
}

TEST_F(PotsServerTest, ALowerServerValueDropsThatPotAndTheOthersKeepCountingUp) {
  start_server({"pot_seeds=10000,5000,2500,1000"});
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  // Pot 1 shows more than the server holds (won elsewhere); pot 0 is 40 behind.
  Pots::AllPots[1].CurrentDisplayValue = 6000;
  Pots::AllPots[0].CurrentDisplayValue = 9960;
  Pots::AllPots[0].PotsIncTime = Time::time() + 1000;  // no step before the refresh
  Pots::STDONE(500);
  ASSERT_TRUE(wait_for(idle));
  // Without a pot_share setting, 500 of stake adds 5 to a pot, so the server answers 5005 for pot
  // 1 and 10005 for pot 0. The shown 6000 is above its answer and falls to it at once. The shown
  // 9960 is below, so only the target in MaxDisplayValue moves and the display is left to count.
  EXPECT_EQ(Pots::AllPots[1].CurrentDisplayValue, 5005);
  EXPECT_EQ(shown(1), "5005");
  EXPECT_EQ(Pots::AllPots[0].CurrentDisplayValue, 9960) << "a higher server value is counted up to";
  EXPECT_EQ(Pots::AllPots[0].MaxDisplayValue, 10005);
}

TEST_F(PotsServerTest, APotFortyBehindStepsAfterTwoAndAHalfSecondsThenEveryHundredOverTheGap) {
  load_game_scene();
  auto& pot = Pots::AllPots[0];
  pot.CurrentDisplayValue = 1000;
  pot.MaxDisplayValue = 1040;
  // PotsIncTime is when the next step is due, so setting it to now makes the first step come
  // without a wait. No server is started: the values are set by hand to measure the counting
  // alone.
  pot.PotsIncTime = Time::time();
  std::vector<double> steps;
  int32_t last = pot.CurrentDisplayValue;
  const double start = Time::time();
  while (steps.size() < 4) {
    step();
    if (pot.CurrentDisplayValue != last) {
      last = pot.CurrentDisplayValue;
      steps.push_back(Time::time() - start);
    }
  }
  EXPECT_NEAR(steps[0], 0, 0.02) << "the first step is due at once";
  // A wait is 100 divided by the gap as it stood before the step: after 1000 to 1001 it is 100 /
  // 40 = 2.5 s, then 100 / 39 = 2.56 s, then 100 / 38 = 2.63 s. The counting slows as the display
  // closes in.
  EXPECT_NEAR(steps[1] - steps[0], 100.0 / 40, 0.02);
  EXPECT_NEAR(steps[2] - steps[1], 100.0 / 39, 0.02);
  EXPECT_NEAR(steps[3] - steps[2], 100.0 / 38, 0.02);
  EXPECT_EQ(shown(0), "1004");
  pot.CurrentDisplayValue = pot.MaxDisplayValue;
  pot.PotsIncTime = Time::time();
  step();
  EXPECT_NEAR(pot.PotsIncTime - Time::time(), 2, 0.02) << "once equal it looks again in 2 s";
}

TEST_F(PotsServerTest, AMessageNumberedZeroIsShownAtEveryRefresh) {
  start_server({"message_number=0", "message_text=Pots are hot"});
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(CommsLine::Text(), "Pots are hot");
  // Cleared so that the second check can pass only if the next refresh sets the text again.
  CommsLine::SetText("");
  Pots::STDONE(500);
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(CommsLine::Text(), "Pots are hot");
}

// The server grants pot p: it wins every question and the other pots are too large to be
// picked. Every pot once, so a grant the wheel ignores for one pot shows.
class GrantedPotTest : public PotServerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GrantedPotTest, StopsTheWheelOnItsSegmentAndBanksItsShownValue) {
  const int pot = GetParam();
  std::vector<std::string> seeds(4, "100000000");
  seeds[size_t(pot)] = "5000";
  start_server({"pot_win_chance=1",
                "pot_seeds=" + seeds[0] + "," + seeds[1] + "," + seeds[2] + "," + seeds[3]});
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  const int32_t bank = Bank::ValueGet();
  pin_draws();
  next_spin_leading(3);
  tap("Button_Start");
  ASSERT_TRUE(wait_for([] { return top().state == TopGame::IN_WAITSTART; }));
  ASSERT_TRUE(wait_for([] { return Pots::GetPotWon() >= 0; }));
  ASSERT_EQ(Pots::GetPotWon(), pot);
  EXPECT_EQ(Pots::StoredVTP(), 0) << "the question reported the game's stake, which earned it";
  tap("Button_Spin");
  const int32_t segment = PotIndexes[size_t(pot)];
  EXPECT_EQ(top().ChosenIdx, segment);
  ASSERT_TRUE(run_until([] { return top().state != TopGame::IN_RUN; }));
  const int32_t angle = static_cast<int32_t>(top().WheelIndex);
  EXPECT_EQ(segment_at(angle), segment) << angle;
  step();
  const std::string celebration = "PotWin" + std::to_string(pot);
  EXPECT_NE(World::find(celebration), nullptr) << "the celebration";
  const int32_t value = Pots::AllPots[size_t(pot)].CurrentDisplayValue;
  EXPECT_EQ(value, 5000);
  ASSERT_TRUE(run_until([] { return top().state == TopGame::IN_END; }, 60 * 10));
  EXPECT_EQ(Bank::ValueGet(), bank + value);
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("Bank", 0), bank + value) << "saved";
  EXPECT_EQ(World::find(celebration), nullptr) << "gone after 5.1 s";
  EXPECT_FALSE(Pots::AllPots[size_t(pot)].Display->flashing);
}

INSTANTIATE_TEST_SUITE_P(EveryPot, GrantedPotTest, ::testing::Values(0, 1, 2, 3));

TEST_F(PotsServerTest, WithTheServerDownTheAlertShowsOnceAndTryAgainRetries) {
  start_server();
  const std::string live = url();
  stop_server();
  SettingsStore::get().set_int("ServerNag", 1);
  testing::LogCapture log;
  GameSceneFixture::load_game_scene();
  ASSERT_TRUE(wait_for([] { return Alert::showing(); }));
  EXPECT_TRUE(log.contains("There was an error getting MaxPots"));
  EXPECT_FALSE(log.contains(secrets_.pot)) << "the secret is never logged";
  EXPECT_EQ(Alert::box()->LabelTitle->text, Pots::kAlertTitle);
  EXPECT_EQ(Alert::box()->LabelButton1->text, "Try Again");
  EXPECT_TRUE(BaseGame::PauseFlow);
  EXPECT_EQ(Alert::AlertUser("Another", "", "A", "B"), 0) << "a second alert opens nothing";
  EXPECT_EQ(Alert::box()->LabelTitle->text, Pots::kAlertTitle);

  // Try Again while still down: it fails silently, and later refreshes too.
  tap("AlertButton1");
  ASSERT_TRUE(wait_for(idle));
  EXPECT_FALSE(Alert::showing());
  EXPECT_EQ(Alert::Pressed, 1);
  ASSERT_TRUE(run_until([] { return Gen::Flow == FlowState::WAITSTART && !BaseGame::PauseFlow; }));
  Pots::STDONE(500);
  ASSERT_TRUE(wait_for(idle));
  EXPECT_FALSE(Alert::showing()) << "once per start";
  EXPECT_EQ(Pots::StoredVTP(), 500) << "the stake waits for the server";

  // A new start with the server back: the alert's Try Again brings the pots.
  start_server();
  StaticState::reset_all();
  register_game_scenes();
  World::add_frame_end_hook([] { HttpClient::get().poll(); });
  SettingsStore::get().set_int("ServerNag", 1);
  GameSettings::server_url = "http://127.0.0.1:1";  // nothing listens there
  GameSceneFixture::load_game_scene();
  ASSERT_TRUE(wait_for([] { return Alert::showing(); }));
  GameSettings::server_url = url();  // where the device registers
  Pots::PotAccessURL = url() + std::string(kPotScriptPath);
  tap("AlertButton1");
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(shown(0), "10005");
  EXPECT_EQ(Pots::StoredVTP(), 0);
}

// A server with a certificate no system CA has signed is refused until the CA file names it.
TEST_F(PotsServerTest, ASelfSignedServerIsRefusedUnlessItsCertificateIsTrusted) {
  const auto cert = dir.path() / "cert.pem", key = dir.path() / "key.pem";
  const std::string make_cert =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
      key.string() + " -out " + cert.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(make_cert.c_str()), 0);
  start_server({"tls_cert=" + cert.string(), "tls_key=" + key.string()});
  GameSettings::server_url = "https://127.0.0.1:" + std::to_string(server_->port());
  testing::LogCapture log;
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(shown(0), "0");
  EXPECT_TRUE(log.contains("certificate")) << "refused for its certificate";
  HttpClient::get().set_ca_file(cert);
  Pots::STDONE(500);
  ASSERT_TRUE(wait_for(idle));
  // HttpClient::get() is shared, so the CA file is taken out again before anything else uses the
  // client.
  HttpClient::get().set_ca_file({});
  EXPECT_EQ(Pots::AllPots[0].MaxDisplayValue, 10005) << "the display counts up to it";
  EXPECT_EQ(Pots::StoredVTP(), 0);
}

// The server's signed protocol, the game's default: with its secret the game signs every field
// with time and nonce (and its device), so the refresh and the pot question go through; the
// digests are refused, and without the secret the game stays offline rather than fall back.
TEST_F(PotsServerTest, TheSignedProtocolCarriesTheRefreshAndThePotQuestion) {
  start_server({"pot_win_chance=1", "pot_ask_stake=0"});  // a question without any game before
  testing::LogCapture log;
  GameSettings::server_protocol = "md5";
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(shown(0), "0") << "the original digest is refused";
  EXPECT_TRUE(log.contains("There was an error getting MaxPots"));

  for (auto [secret, shows] : {std::pair{std::string(), "0"}, {secrets_.hmac, "10000"}}) {
    StaticState::reset_all();
    register_game_scenes();
    World::add_frame_end_hook([] { HttpClient::get().poll(); });
    GameSettings::server_protocol = "hmac";
    GameSettings::hmac_secret = secret;
    load_game_scene();
    ASSERT_TRUE(wait_for(idle));
    EXPECT_EQ(shown(0), shows) << (secret.empty() ? "no secret" : "the secret");
  }
  EXPECT_TRUE(log.contains("Pots: server_protocol hmac needs the server's hmac_secret"));
  Pots::AskPotWin();
  ASSERT_TRUE(wait_for([] { return Pots::GetPotWon() >= 0; }));
  EXPECT_FALSE(log.contains(secrets_.hmac)) << "the secret is never logged";
}

// The game's key only registers the device: the key the server gives it is kept in the secured
// store and signs the pot posts from then on.
TEST_F(PotsServerTest, TheDeviceRegistersOnceAndSignsWithItsOwnKey) {
  start_server();
  load_game_scene();
  ASSERT_TRUE(wait_for(idle));
  const std::string key = DeviceKey::Get();
  EXPECT_EQ(key, client_->device_key(Platform::get().device_id())) << "the server's key for it";
  EXPECT_EQ(shown(0), "10000");
  EXPECT_NE(key, secrets_.hmac);

  Pots::STDONE(500);
  ASSERT_TRUE(wait_for(idle));
  EXPECT_EQ(Pots::StoredVTP(), 0) << "signed with the stored key, accepted";
  EXPECT_EQ(DeviceKey::Get(), key);
}

}  // namespace
}  // namespace bv::game
