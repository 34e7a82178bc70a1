// The pot script against the real server.
#include <gmock/gmock.h>

#include "server/routes.h"
#include "server/signature.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using testkit::pot_form;

const std::vector<std::string> kPotSettings = {"pot_seeds=1000,500,250,100", "pot_share=0.01",
                                               "message_number=7",
                                               "message_text=Double pots this weekend"};

class PotScriptTest : public OnBothDatabases {
 protected:
  // Reads the pots with a stake of 0, which leaves them as they are. Field 0 of the reply is "OK",
  // so the pots are fields 1 to 4, followed by the message number and text.
  std::vector<std::string> pots_now() {
    auto reply = client().get_max_pots(0);
    EXPECT_EQ(reply->status, 200);
    return split(body(reply), ',');
  }
};

TEST_P(PotScriptTest, GetMaxPotsReportsThePotsAndRaisesThemByTheShareOfTheStake) {
  start(kPotSettings);
  EXPECT_EQ(body(client().get_max_pots(0)), "OK,1000,500,250,100,7,Double pots this weekend");
  EXPECT_EQ(body(client().get_max_pots(500)), "OK,1005,505,255,105,7,Double pots this weekend");
  // A stake of 50 is worth half a unit to each pot: the first changes nothing visible, the second
  // completes the unit and moves 1005 to 1006.
  EXPECT_EQ(body(client().get_max_pots(50)), "OK,1005,505,255,105,7,Double pots this weekend");
  EXPECT_EQ(body(client().get_max_pots(50)), "OK,1006,506,256,106,7,Double pots this weekend")
      << "half units of stake are carried, not lost";

  restart();
  EXPECT_EQ(pots_now()[1], "1006") << "pots survive a restart";
}

// Two groups of refusals: forms with a bad signature, field or command, then correctly signed
// forms whose stake is not a proper number. The pots are compared with their seeds only at the
// end, so one accepted stake anywhere would show.
TEST_P(PotScriptTest, RefusedRequestsGetAnErrorAndChangeNothing) {
  auto settings = kPotSettings;
  settings.push_back("protocol=md5");
  start(settings);
  const std::string secret = client().secrets().pot;
  // Replaces a field without signing again, so the old hash stays. An empty value removes the
  // field altogether. The erase comes first because Params is a multimap and emplace would
  // otherwise add a second value beside the first.
  auto with = [](httplib::Params form, const std::string& field, const std::string& value) {
    form.erase(field);
    if (!value.empty()) form.emplace(field, value);
    return form;
  };
  auto signed_form = pot_form("GetMaxPots", 500, "eve", secret);
  struct Case {
    std::string what;
    httplib::Params form;
  };
  // The unknown command and the stake of 100,000,001 carry a hash made for exactly those values,
  // so they are refused for their content. The changed and repeated PARI keep the hash made for
  // 500.
  const std::vector<Case> cases = {
      {"wrong hash", with(signed_form, "hash", std::string(32, 'a'))},
      {"no hash", with(signed_form, "hash", "")},
      {"another secret", pot_form("GetMaxPots", 500, "eve", "99999")},
      {"signed for another stake", with(signed_form, "PARI", "5000")},
      {"missing NAME", with(signed_form, "NAME", "")},
      {"unknown command", pot_form("SetPots", 500, "eve", secret)},
      {"stake too large", pot_form("GetMaxPots", 100'000'001, "eve", secret)},
      {"repeated field",
       [&] {
         auto form = signed_form;
         form.emplace("PARI", "5000");
         return form;
       }()},
  };
  for (const auto& c : cases) {
    auto reply = client().post(kPotPath, c.form);
    ASSERT_TRUE(reply) << c.what;
    EXPECT_NE(reply->status, 200) << c.what;
    EXPECT_THAT(reply->body, ::testing::Not(::testing::StartsWith("OK"))) << c.what;
  }
  // Signs the stake as raw text, which pot_form, given a number, could not do for "5a" or "007".
  // As the hash fits, the 400 below is for the number's format and not for the signature.
  auto signed_text = [&](const std::string& pari) {
    httplib::Params form = {
        {"CMD", "GetMaxPots"}, {"MODE", "LIVE"}, {"PAR", ""}, {"PARI", pari}, {"NAME", "eve"}};
    form.emplace("hash", pot_signature("GetMaxPots", "LIVE", "", pari, "eve", secret));
    return form;
  };
  for (std::string pari : {"-5", "5a", "007", ""}) {
    auto reply = client().post(kPotPath, signed_text(pari));
    EXPECT_EQ(reply->status, 400) << "PARI " << pari;
  }
  EXPECT_EQ(pots_now(), split("OK,1000,500,250,100,7,Double pots this weekend", ','));
}

// The fields are the status, "No", -1 in place of a pot number, the four pots, the message number
// and the message text. The empty text still takes up the ninth field.
TEST_P(PotScriptTest, AskPotWinWithoutAWinRepliesInNineFields) {
  start({"pot_seeds=1000,500,250,100", "pot_win_chance=0", "message_text="});
  auto fields = split(body(client().ask_pot_win("ann")), ',');
  EXPECT_EQ(fields,
            (std::vector<std::string>{"OK", "No", "-1", "1000", "500", "250", "100", "1", ""}));
}

// Which pot is won is left to chance, so the checks are written in terms of the pot number in the
// reply.
TEST_P(PotScriptTest, AskPotWinWithCertainChanceGrantsAPotAndResetsIt) {
  start({"pot_seeds=1000,500,250,100", "pot_share=0.01", "pot_win_chance=1"});
  client().get_max_pots(10'000);  // every pot 100 above its seed
  auto fields = split(body(client().ask_pot_win("Ann \"the winner\"")), ',');
  ASSERT_EQ(fields.size(), 9u);
  EXPECT_EQ(fields[0], "OK");
  EXPECT_EQ(fields[1], "Pay");
  int won = std::stoi(fields[2]);
  ASSERT_GE(won, 0);
  ASSERT_LE(won, 3);
  const int seeds[] = {1000, 500, 250, 100};
  for (int i = 0; i < 4; ++i) {
    // The reply shows the pots after the payment: the won pot is already at its seed, the other
    // three still 100 above theirs.
    EXPECT_EQ(std::stoi(fields[3 + i]), i == won ? seeds[i] : seeds[i] + 100) << "pot " << i;
  }
  // The index is shifted by one to skip "OK". A new request must find the pot at its seed too.
  EXPECT_EQ(split(body(client().get_max_pots(0)), ',')[1 + won], std::to_string(seeds[won]));

  // The server is stopped before the database is read, so the win is seen as stored and not as
  // held in its memory. The record keeps the value paid, seed plus 100, not the value after the
  // reset.
  EXPECT_EQ(stop(), 0);
  auto wins = stored()->wins();
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0].pot, won);
  EXPECT_EQ(wins[0].value, seeds[won] + 100);
  EXPECT_EQ(wins[0].name, "Ann \"the winner\"");
}

TEST_P(PotScriptTest, NonAsciiNamesAreSignedAsQuestionMarksUnderMd5) {
  start({"protocol=md5"});
  std::string name = "Bj\xC3\xB6rk";
  httplib::Params form = pot_form("GetMaxPots", 0, name, client().secrets().pot);
  // Equal hashes show that the two UTF-8 bytes of the letter are signed as one question mark, one
  // for the character and not one for each byte.
  EXPECT_EQ(form.find("hash")->second,
            pot_form("GetMaxPots", 0, "Bj?rk", "11111").find("hash")->second);
  // The form carries the real name, so the server must make the same substitution before it
  // compares hashes.
  EXPECT_THAT(body(client().post(kPotPath, form)), ::testing::StartsWith("OK,"));
}

BV_ON_BOTH_DATABASES(PotScriptTest);

}  // namespace
}  // namespace bv::server
