// The score scripts against the real server.
#include <gmock/gmock.h>

#include "server/routes.h"
#include "server/signature.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::ElementsAre;
using testkit::score_form;

class ScoreScriptTest : public OnBothDatabases {
 protected:
  // Fetches the table as rows of tab-separated fields: name, score and second score.
  std::vector<std::vector<std::string>> table(const std::string& limit = "100") {
    auto reply = client().table(limit);
    EXPECT_EQ(reply->status, 200);
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : split(body(reply), '\n')) {
      // Each row ends in a newline, so the split leaves an empty last piece, which is not a row.
      if (!line.empty()) rows.push_back(split(line, '\t'));
    }
    EXPECT_TRUE(body(reply).empty() || body(reply).back() == '\n');
    return rows;
  }
  // A failed ASSERT returns from this helper only; the calling test goes on.
  void post_new(const std::string& name, std::int64_t score, const std::string& device = "dev") {
    ASSERT_EQ(body(client().post_score("NEWSCORE", name, score, device)), "done") << name;
  }
};

// Tab and newline separate the table's fields and rows, so inside a name they are served as
// spaces, while the database keeps the name as posted. The quotes and SQL in the first name must
// come back unchanged.
TEST_P(ScoreScriptTest, NewScoresAreStoredAsGivenAndListedBestFirst) {
  start();
  const std::string quoted = "O'Neil\"; DROP TABLE scores;--";
  post_new(quoted, 300);
  post_new("Jo\tTab", 500);
  post_new("Line\nBreak", 100);
  post_new("J\xC3\xB6rg", 300);  // the newest of equal scores comes first
  EXPECT_THAT(table(),
              ElementsAre(ElementsAre("Jo Tab", "500", "0"), ElementsAre("J\xC3\xB6rg", "300", "0"),
                          ElementsAre(quoted, "300", "0"), ElementsAre("Line Break", "100", "0")));

  EXPECT_EQ(stop(), 0);
  auto scores = stored()->scores();
  ASSERT_EQ(scores.size(), 4u);
  EXPECT_EQ(scores[1].name, "Jo\tTab") << "the stored name is the one posted";
  EXPECT_EQ(scores[1].device, "dev");
}

// What cannot be shown is replaced when the table is served, not when the score is stored, so the
// last checks find the original bytes in the database.
TEST_P(ScoreScriptTest, TheTableServesValidUtf8WhateverTheNamesHold) {
  start();
  // The length is given because a string built from the bare literal would end at the zero byte.
  post_new(std::string("A\0B", 3), 30);
  // The table shows one replacement character, EF BF BD, for each of the two bad bytes. The "x"
  // after the cut sequence is not swallowed with it.
  post_new("\xFF\xC3x", 20);  // a stray byte and a cut sequence
  post_new("\xF0\x9F\x8E\xB0", 10);
  // The literal is split before the "B", which would otherwise be read as another hexadecimal
  // digit of the escape.
  EXPECT_THAT(table(), ElementsAre(ElementsAre("A\xEF\xBF\xBD"
                                               "B",
                                               "30", "0"),
                                   ElementsAre("\xEF\xBF\xBD\xEF\xBF\xBDx", "20", "0"),
                                   ElementsAre("\xF0\x9F\x8E\xB0", "10", "0")));
  EXPECT_EQ(stop(), 0);
  auto scores = stored()->scores();
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].name, std::string("A\0B", 3)) << "stored as posted";
  EXPECT_EQ(scores[1].name, "\xFF\xC3x");
}

TEST_P(ScoreScriptTest, TableLimitIsCappedAtOneHundred) {
  start();
  // Scores 1 to 120 make the expected cut easy to tell: the best 100 run from 120 down to 21.
  for (int i = 1; i <= 120; ++i) post_new("p" + std::to_string(i), i);
  auto rows = table("1000");
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front()[1], "120");
  EXPECT_EQ(rows.back()[1], "21");
  EXPECT_EQ(table("3").size(), 3u);
  EXPECT_EQ(table("0").size(), 0u);
  // The limit is larger than a signed 32-bit number can hold, and must be cut to 100 like 1000 and
  // not refused.
  EXPECT_EQ(table("3000000000").size(), 100u) << "beyond any score, still cut";
  for (std::string bad : {"-1", "ten", ""}) {
    auto reply = client().table(bad);
    EXPECT_EQ(reply->status, 400) << bad;
    EXPECT_EQ(reply->body, "") << "an empty reply is the game's sign of a failed fetch";
  }
}

// The score sent is one more than the score it stands for: 1 means none, and 42 matches a stored
// 41.
TEST_P(ScoreScriptTest, ValidateChecksTheDevicesLastStoredScore) {
  start();
  auto validate = [&](std::int64_t score, const std::string& device) {
    return body(client().post_score("VALIDATE", "123", score, device));
  };
  EXPECT_EQ(validate(1, "phone-a"), "valid") << "no score stored and none saved";
  EXPECT_EQ(validate(42, "phone-a"), "notvalid");
  post_new("amy", 41, "phone-a");
  EXPECT_EQ(validate(42, "phone-a"), "valid");
  // The 41 is stored for phone-a, so it does not count for phone-b. The name sent differs from
  // "amy" throughout, so the device decides which score is compared.
  EXPECT_EQ(validate(42, "phone-b"), "notvalid");
  EXPECT_TRUE(table().size() == 1) << "VALIDATE stores nothing";
}

// The cases start from one correctly signed form and spoil one thing each. The empty table at the
// end shows that none of them was stored.
TEST_P(ScoreScriptTest, RefusedPostsGetAnErrorAndStoreNothing) {
  start({"protocol=md5"});
  const std::string secret = client().secrets().score;
  auto good = score_form("NEWSCORE", "mallory", 900, 0, "dev", secret);
  // Keeps the hash of the original form, so a changed score no longer matches its signature.
  auto changed = [&](const std::string& field, const std::string& value) {
    auto form = good;
    form.erase(field);
    form.emplace(field, value);
    return form;
  };
  auto without = [&](const std::string& field) {
    auto form = good;
    form.erase(field);
    return form;
  };
  const std::vector<std::pair<std::string, httplib::Params>> cases = {
      {"wrong hash", changed("hash", std::string(32, '0'))},
      {"no hash", without("hash")},
      {"another secret", score_form("NEWSCORE", "mallory", 900, 0, "dev", "00000")},
      {"score changed after signing", changed("score", "9000")},
      {"unknown cmd", score_form("DELETE", "mallory", 900, 0, "dev", secret)},
      {"no device", without("uniquedevice")},
  };
  for (const auto& [what, form] : cases) {
    auto reply = client().post(std::string(kPostScorePath) + "?", form);
    ASSERT_TRUE(reply) << what;
    EXPECT_NE(reply->status, 200) << what;
    EXPECT_NE(reply->body, "done") << what;
  }
  // Built by hand, since score_form takes the score as a number and would lose the leading zero.
  // The hash is made over the text "0900", so the 400 is for the number's format.
  httplib::Params leading_zero = {{"name", "m"},
                                  {"score", "0900"},
                                  {"score2", "0"},
                                  {"uniquedevice", "d"},
                                  {"cmd", "NEWSCORE"}};
  leading_zero.emplace("hash", score_signature("m", "0900", "0", "d", "NEWSCORE", secret));
  EXPECT_EQ(client().post(kPostScorePath, leading_zero)->status, 400);
  EXPECT_TRUE(table().empty());
}

// A name one byte over the limit of 64 is refused, and one of exactly 64 is accepted. That one is
// posted last because the table must first be seen empty.
TEST_P(ScoreScriptTest, OversizedFieldsAndBodiesAreRefused) {
  start({"max_field_bytes=64", "max_body_bytes=1024"});
  auto long_name = client().post_score("NEWSCORE", std::string(65, 'n'), 10, "dev");
  EXPECT_EQ(long_name->status, 413);
  auto form = score_form("NEWSCORE", "ok", 10, 0, "dev", client().secrets().score);
  // The padding is added after signing and takes the body past 1024 bytes; the reply must be 413,
  // for its size.
  form.emplace("padding", std::string(2000, 'x'));
  EXPECT_EQ(client().post(kPostScorePath, form)->status, 413);
  EXPECT_TRUE(table().empty());
  post_new(std::string(64, 'n'), 10);
}

TEST_P(ScoreScriptTest, RateLimitRefusesAnAddressThatPostsTooFast) {
  start({"rate_limit=5"});
  int refused = 0;
  for (int i = 0; i < 20; ++i) {
    auto reply = client().table();
    ASSERT_TRUE(reply);
    refused += reply->status == 429;
  }
  // A lower bound and not an exact count, since how many of the 20 requests get through depends on
  // how fast the loop runs.
  EXPECT_GE(refused, 10);
}

BV_ON_BOTH_DATABASES(ScoreScriptTest);

}  // namespace
}  // namespace bv::server
