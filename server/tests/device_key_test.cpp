// Per-device keys and earned pot questions against the real server: what a client that holds
// the installed game's key, or one device's key, can still do.
#include <gmock/gmock.h>

#include "engine/http/signed_form.h"
#include "server/routes.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class DeviceKeyTest : public ServerTest {
 protected:
  httplib::Params pot_post(const std::string& cmd, const std::string& pari,
                           const std::string& device, const std::string& key) {
    return testkit::hmac_form(kPotPath,
                              {{"CMD", cmd},
                               {"MODE", "LIVE"},
                               {"PAR", ""},
                               {"PARI", pari},
                               {"NAME", "eve"},
                               {"uniquedevice", device}},
                              key);
  }
  httplib::Params score_post(const std::string& device, const std::string& key) {
    return testkit::hmac_form(kPostScorePath,
                              {{"name", "eve"},
                               {"score", "999"},
                               {"score2", "0"},
                               {"uniquedevice", device},
                               {"cmd", "NEWSCORE"}},
                              key);
  }
};

TEST_F(DeviceKeyTest, AMadeUpDeviceCannotWinAndOneDevicesKeyCannotSignForAnother) {
  start({"pot_win_chance=1", "pot_ask_stake=20", "pot_asks_per_minute=0"});
  const std::string game_key = client().secrets().hmac;
  const std::string& alice = client().device_key("alice");
  ASSERT_EQ(alice.size(), 64u);
  EXPECT_EQ(client().device_key("alice"), client().secrets().device_key("alice"))
      << "derived from the master key, the same at every registration";

  // The game's key only registers.
  EXPECT_EQ(client().post(kPotPath, pot_post("AskPotWin", "100", "made-up", game_key))->status,
            403);
  EXPECT_EQ(client().post(kPostScorePath, score_post("made-up", game_key))->status, 403);
  // Alice's key signs for Alice alone.
  for (const char* other : {"bob", "made-up", "alice2", "ALICE"}) {
    EXPECT_EQ(client().post(kPotPath, pot_post("AskPotWin", "100", other, alice))->status, 403)
        << other;
    EXPECT_EQ(client().post(kPostScorePath, score_post(other, alice))->status, 403) << other;
  }
  // A device registered a moment ago, that reported no stake, has no question to ask.
  const std::string& fresh = client().device_key("fresh-device");
  for (int i = 0; i < 20; ++i) {
    auto ask = client().post(kPotPath, pot_post("AskPotWin", "0", "fresh-device", fresh));
    EXPECT_EQ(ask->status, 429);
    EXPECT_THAT(ask->body, StartsWith("ERROR "));
  }
  EXPECT_EQ(stored()->wins().size(), 0u);

  // Alice played: her stake earns her questions, and a signed ask of hers wins.
  EXPECT_THAT(body(client().post(kPotPath, pot_post("AskPotWin", "20", "alice", alice))),
              StartsWith("OK,Pay,"));
  EXPECT_EQ(stored()->wins().size(), 1u);
}

TEST_F(DeviceKeyTest, RegistrationIsSignedWithTheGamesKeyAndLimitedPerAddress) {
  start({"device_registrations_per_hour=3"});
  auto unsigned_post = client().post(kRegisterPath, {{"uniquedevice", "d"}});
  EXPECT_EQ(unsigned_post->status, 400);
  auto wrong_key =
      client().post(kRegisterPath, testkit::hmac_form(kRegisterPath, {{"uniquedevice", "d"}},
                                                      client().secrets().device_key("d")));
  EXPECT_EQ(wrong_key->status, 403) << "a device's key does not register";
  EXPECT_EQ(client()
                .post(kRegisterPath, testkit::hmac_form(kRegisterPath, {}, client().secrets().hmac))
                ->status,
            400)
      << "no device";
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(body(client().register_device("device-" + std::to_string(i))), StartsWith("OK,"));
  }
  auto limited = client().register_device("device-3");
  EXPECT_EQ(limited->status, 429);
  EXPECT_THAT(limited->body, HasSubstr("too many registrations"));
}

// The game asks at every top game and reports the stake it collected with the question; a
// device that asks more often than its stake earns is refused and wins nothing.
TEST_F(DeviceKeyTest, PotQuestionsAreEarnedByReportedStake) {
  start({"pot_win_chance=0", "pot_ask_stake=20", "pot_ask_burst=3", "pot_asks_per_minute=0"});
  // A player at the least stake with a top game on every game, reported with each question.
  for (int game = 0; game < 50; ++game) {
    EXPECT_THAT(body(client().get_max_pots(0, "ann", "ann-device")), StartsWith("OK,"));
    auto ask = client().post(
        kPotPath, pot_post("AskPotWin", "20", "ann-device", client().device_key("ann-device")));
    ASSERT_THAT(body(ask), StartsWith("OK,No,")) << "game " << game;
  }
  // A refresh's stake is saved up, to the burst.
  ASSERT_THAT(body(client().get_max_pots(1000, "bob", "bob-device")), StartsWith("OK,"));
  int asked = 0, refused = 0;
  for (int i = 0; i < 5; ++i) {
    auto reply = client().ask_pot_win("bob", "bob-device");
    asked += reply->status == 200;
    refused += reply->status == 429;
  }
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(refused, 2);
  EXPECT_THAT(body(client().get_max_pots(0, "bob", "bob-device")), StartsWith("OK,"))
      << "play itself is never refused";
}

}  // namespace
}  // namespace bv::server
