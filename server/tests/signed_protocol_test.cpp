// The hmac protocol against the real server: what an attacker who captured posts tries, and the
// secret made at first start. The md5 protocol's own checks are in the script tests.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "engine/http/signed_form.h"
#include "server/hmac_secret.h"
#include "server/routes.h"
#include "server/sqlite.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::int64_t unix_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class SignedProtocolTest : public ServerTest {
 protected:
  httplib::Params signed_post(const char* path, const FormFields& fields,
                              std::int64_t time = unix_now()) {
    httplib::Params params;
    for (auto& [name, value] :
         signed_form(path, fields, client().secrets().device_key("dev"), time, make_nonce())) {
      params.emplace(name, value);
    }
    return params;
  }
  static httplib::Params with(httplib::Params form, const std::string& field,
                              const std::string& value) {
    form.erase(field);
    form.emplace(field, value);
    return form;
  }
  httplib::Result post_score(const httplib::Params& form) {
    return client().post(kPostScorePath, form);
  }
  std::int64_t count(const std::string& table) {
    Connection db(this->db());
    return db.query_int("SELECT count(*) FROM " + table);
  }
};

FormFields score_fields(const std::string& score, const std::string& score2) {
  return {{"name", "ann"},
          {"score", score},
          {"score2", score2},
          {"uniquedevice", "dev"},
          {"cmd", "NEWSCORE"}};
}

FormFields pot_fields(const std::string& cmd, const std::string& pari, const std::string& name) {
  return {{"CMD", cmd},   {"MODE", "LIVE"}, {"PAR", ""},
          {"PARI", pari}, {"NAME", name},   {"uniquedevice", "dev"}};
}

TEST_F(SignedProtocolTest, ReshapedPostsAreRefused) {
  start({"pot_seeds=1000,500,250,100", "pot_share=0.01"});
  auto score = signed_post(kPostScorePath, score_fields("23", "45"));
  auto reshaped_score = with(with(score, "score", "234"), "score2", "5");
  EXPECT_EQ(post_score(reshaped_score)->status, 403);
  auto pot = signed_post(kPotPath, pot_fields("GetMaxPots", "5", "00Bob"));
  auto reshaped_pot = with(with(pot, "PARI", "500"), "NAME", "Bob");
  EXPECT_EQ(client().post(kPotPath, reshaped_pot)->status, 403);
  auto for_pots = signed_post(kPotPath, pot_fields("GetMaxPots", "5", "eve"));
  EXPECT_EQ(post_score(for_pots)->status, 403) << "a pot post's signature is not a score's";
  auto md5 = testkit::pot_form("GetMaxPots", 5, "eve", client().secrets().pot);
  EXPECT_EQ(client().post(kPotPath, md5)->status, 400) << "md5 posts need the md5 protocol";

  EXPECT_EQ(ServerTest::body(post_score(score)), "done") << "the post as signed is accepted";
  EXPECT_EQ(ServerTest::body(client().post(kPotPath, pot)),
            "OK,1000,500,250,100,1,Welcome to Brightvault");
  EXPECT_EQ(stop(), 0);
  EXPECT_EQ(count("scores"), 1);
}

TEST_F(SignedProtocolTest, ReplayedPostsAndPostsOutsideTheWindowAreRefused) {
  start({"pot_win_chance=1", "replay_window=60"});
  auto score = signed_post(kPostScorePath, score_fields("900", "0"));
  EXPECT_EQ(ServerTest::body(post_score(score)), "done");
  for (int i = 0; i < 3; ++i) {
    auto again = post_score(score);
    EXPECT_EQ(again->status, 403);
    EXPECT_THAT(again->body, HasSubstr("replayed"));
  }
  auto upper = with(score, "hash", [&] {
    std::string hash = score.find("hash")->second;
    for (char& c : hash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hash;
  }());
  EXPECT_EQ(post_score(upper)->status, 403) << "the signature in upper case is the same post";

  auto ask = signed_post(kPotPath, pot_fields("AskPotWin", "0", "victim"));
  EXPECT_THAT(ServerTest::body(client().post(kPotPath, ask)), StartsWith("OK,Pay,"));
  EXPECT_EQ(client().post(kPotPath, ask)->status, 403);

  for (std::int64_t skew : {-120, 120}) {
    auto stale =
        post_score(signed_post(kPostScorePath, score_fields("901", "0"), unix_now() + skew));
    EXPECT_EQ(stale->status, 403) << skew;
    EXPECT_THAT(stale->body, HasSubstr("stale time, server time ")) << skew;
  }
  auto before_start = signed_post(kPostScorePath, score_fields("902", "0"), unix_now() - 5);
  restart();
  EXPECT_EQ(post_score(before_start)->status, 403)
      << "a post from before a restart may have been seen by the last run";

  EXPECT_EQ(stop(), 0);
  EXPECT_EQ(count("scores"), 1);
  EXPECT_EQ(count("pot_wins"), 1);
}

TEST_F(SignedProtocolTest, PotQuestionsAreLimitedPerDevice) {
  start({"pot_win_chance=0", "pot_asks_per_minute=3"});
  int asked = 0, refused = 0;
  for (int i = 0; i < 5; ++i) {
    auto reply = client().ask_pot_win("ann", "device-a");
    asked += reply->status == 200;
    refused += reply->status == 429;
  }
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(refused, 2);
  EXPECT_THAT(ServerTest::body(client().ask_pot_win("ann", "device-b")), StartsWith("OK,No,"));
  EXPECT_THAT(ServerTest::body(client().get_max_pots(0, "ann", "device-a")), StartsWith("OK,"))
      << "only the pot question is limited";
}

TEST_F(SignedProtocolTest, SecretsAreMadeAtFirstStartKeptAndNeverShown) {
  const auto log = dir_.path() / "server.log";
  std::string output;
  {
    testkit::ServerProcess first(db(), {}, log.string());
    EXPECT_EQ(first.stop(), 0);
    output = first.output() + file_text(log);
  }
  EXPECT_THAT(output, HasSubstr("made hmac_secret, kept in " + hmac_secret_file(db()).string()));
  testkit::Secrets secrets;
  for (const auto& file : {hmac_secret_file(db()), device_master_key_file(db())}) {
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    std::ifstream in(file);
    std::string secret;
    std::getline(in, secret);
    EXPECT_EQ(secret.size(), 64u) << file;
    EXPECT_THAT(output, Not(HasSubstr(secret))) << file;
    (file == hmac_secret_file(db()) ? secrets.hmac : secrets.master) = secret;
  }

  testkit::ServerProcess second(db());
  EXPECT_THAT(second.startup_output(), Not(HasSubstr("made ")));
  testkit::GameClient game(second.port(), Protocol::Hmac, secrets);
  EXPECT_EQ(game.device_key("player-device"), secrets.device_key("player-device"))
      << "the kept keys are used";
  EXPECT_THAT(ServerTest::body(game.get_max_pots(0)), StartsWith("OK,"));
}

}  // namespace
}  // namespace bv::server
