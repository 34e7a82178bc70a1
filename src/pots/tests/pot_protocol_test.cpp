/*
 * Pins down the pot script's text format without a network: which fields a request carries and
 * what its digest covers, and which replies are accepted. The reply tests run tables of good and
 * malformed texts through the parsers, then check the parsed values.
 */
#include "src/pots/pot_protocol.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace bv::game {
namespace {

TEST(PotProtocol, RequestsAreSignedOverTheirFieldsAndTheSecret) {
  const FormFields form = signed_pot_form({"GetMaxPots", 525, "zoë"}, {"27183", "", ""});
  ASSERT_EQ(form.size(), 6u);
  const std::vector<std::string> names{"CMD", "MODE", "PAR", "PARI", "NAME", "hash"};
  // Order counts as well as names, since the digest below joins the values in this order.
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(form[i].first, names[i]);
  EXPECT_EQ(form[3].second, "525");
  EXPECT_EQ(form[2].second, "");
  // The name's "ë" is one UTF-16 unit, so one "?".
  std::string expected = Md5Sum("GetMaxPotsLIVE525zo?27183");
  for (auto& c : expected) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(form[5].second, expected);
  EXPECT_EQ(Md5Sum(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5Sum("é"), Md5Sum("?"));
}

TEST(PotProtocol, RefreshRepliesNeedSevenFieldsOfNumbers) {
  struct Case {
    const char* reply;
    bool ok;
  };
  // A trailing comma makes an empty seventh field, which is enough; six fields, or "x" for a pot,
  // are refused.
  for (auto [reply, ok] : {Case{"OK,1,2,3,4,0,", true}, Case{"OK,1,2,3,4,7,Hi,there", true},
                           Case{"OK,1,2,3,4,7", false}, Case{"OK,1,x,3,4,7,Hi", false},
                           Case{"ERROR bad signature", false}, Case{"", false}}) {
    EXPECT_EQ(parse_max_pots_reply(reply).has_value(), ok) << reply;
  }
  const auto r = parse_max_pots_reply("OK,10,20,30,40,3,Hello,world");
  EXPECT_EQ(r->values, (PotValues{10, 20, 30, 40}));
  EXPECT_EQ(r->message_number, 3);
  EXPECT_EQ(r->message, "Hello") << "a comma ends the message";
  EXPECT_EQ(parse_max_pots_reply("OK,1,2,3,4,0,")->message, "");
}

TEST(PotProtocol, PotWinRepliesCountOnlyWithNineFieldsAndAPotInRange) {
  struct Case {
    const char* reply;
    bool taken;
    int32_t pot;
  };
  // Being taken and granting a pot are separate: pot 4 is out of range, yet its reply is kept with
  // pot -1, while eight or ten fields give no reply at all.
  for (auto [reply, taken, pot] :
       {Case{"OK,Pay,0,1,2,3,4,1,Hi", true, 0}, Case{"OK,Pay,2,1,2,3,4,1,Hi", true, 2},
        Case{"OK,Pay,3,1,2,3,4,1,Hi", true, 3}, Case{"OK,No,-1,1,2,3,4,1,Hi", true, -1},
        Case{"OK,Pay,4,1,2,3,4,1,Hi", true, -1}, Case{"OK,Pay,-1,1,2,3,4,1,Hi", true, -1},
        Case{"OK,Pay,2,1,2,3,4,1", false, -1}, Case{"OK,Pay,2,1,2,3,4,1,Hi,there", false, -1},
        Case{"NO,Pay,2,1,2,3,4,1,Hi", false, -1}}) {
    const auto parsed = parse_pot_win_reply(reply);
    ASSERT_EQ(parsed.has_value(), taken) << reply;
    if (parsed) {
      EXPECT_EQ(parsed->pot, pot) << reply;
    }
  }
  // The values start at the fourth field, after the pot number.
  EXPECT_EQ(parse_pot_win_reply("OK,Pay,0,9,8,7,6,1,Hi")->values, (PotValues{9, 8, 7, 6}));
}

}  // namespace
}  // namespace bv::game
