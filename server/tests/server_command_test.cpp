// Starting the real server: help, refused settings, HTTPS and the stored schema.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "server/postgres.h"
#include "server/routes.h"
#include "server/sqlite.h"
#include "server/storage.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testkit::run_server_command;

TEST(ServerCommandTest, HelpListsEveryKeyWithoutRevealingSecrets) {
  auto help = run_server_command({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  const std::string keys =
      "listen port tls_cert tls_key db protocol hmac_secret replay_window pot_asks_per_minute "
      "pot_secret score_secret pot_seeds pot_share pot_win_chance "
      "message_number message_text rate_limit max_body_bytes max_field_bytes request_timeout "
      "idle_timeout max_connections max_connections_per_address threads db_connections "
      "metrics_listen device_master_key device_registrations_per_hour pot_ask_stake "
      "pot_ask_burst allow_default_md5_secrets access_log header_timeout";
  for (const auto& key : split(keys, ' ')) {
    EXPECT_THAT(help.output, HasSubstr("  " + key + " (")) << key;
  }
  EXPECT_THAT(help.output, HasSubstr("pot_secret (string, default \"***\")"));
  EXPECT_THAT(help.output, HasSubstr("backup FILE"));

  const std::string hmac_secret = "printed-config-secret-9f3c1a7e5b2d8046";
  auto printed = run_server_command(
      {"--set", "pot_secret=24680", "--set", "hmac_secret=" + hmac_secret, "--print-config"});
  EXPECT_EQ(printed.exit_code, 0);
  EXPECT_THAT(printed.output, HasSubstr("\"pot_secret\": \"***\""));
  EXPECT_THAT(printed.output, HasSubstr("\"hmac_secret\": \"***\""));
  EXPECT_THAT(printed.output, Not(HasSubstr("24680")));
  EXPECT_THAT(printed.output, Not(HasSubstr(hmac_secret)));
}

TEST(ServerCommandTest, BadSettingsStopTheStartWithClearErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"--set", "port=http"}, "key \"port\": expected an integer, got \"http\""},
      {{"--set", "pot_share=1.5"}, "key \"pot_share\": expected a number from 0 to 1"},
      {{"--set", "pot_seeds=1,2,3"}, "key \"pot_seeds\": expected 4 comma-separated values"},
      {{"--set", "score_secret=abcde"}, "key \"score_secret\": expected 5 decimal digits"},
      {{"--set", "message_text=a,b"}, "expected a text without commas or line breaks"},
      {{"--set", "tls_cert=cert.pem"}, "give both for HTTPS, or neither"},
      {{"--set", "colour=red"}, "key \"colour\": unknown key"},
      {{"--config", "/nonexistent/server.json"}, "config file /nonexistent/server.json"},
      {{"--verbose"}, "unknown argument --verbose"},
      {{"--set", "protocol=sha1"}, "key \"protocol\": expected one of \"hmac\" \"md5\""},
      {{"--set", "hmac_secret=short"}, "at least 32 characters, or empty"},
      {{"--set", "hmac_secret=" + std::string(32, 'a')}, "a secret hard to guess"},
      {{"--set", "device_master_key=" + std::string(16, 'a') + std::string(16, 'b')},
       "key \"device_master_key\": expected a secret hard to guess"},
      {{"--set", "protocol=md5"}, "pot_secret: the published default"},
      {{"--set", "db=host=127.0.0.1 dbname=bv"}, "hmac_secret: give it when db is a PostgreSQL"},
      {{"--set", "db=host=127.0.0.1 dbnme=bv"}, "invalid connection option \"dbnme\""},
      {{"--set", "protocol=md5", "--set", "pot_secret=12345"},
       "score_secret: the published default"},
      {{"--set", "max_field_bytes=32"}, "the hmac protocol's signature needs at least 64"},
      {{"--set", "metrics_listen=9464"}, "metrics_listen: expected address:port"},
      {{"--set", "db=postgresql://bv@127.0.0.1/bv"},
       "hmac_secret: give it when db is a PostgreSQL"},
      {{"--set", "db=postgresql://bv:hunter2@127.0.0.1:5432/bv", "--print-config"},
       "db: the URI holds a password; give it in PGPASSWORD or ~/.pgpass instead"},
  };
  for (const auto& c : cases) {
    auto run = run_server_command(c.args);
    EXPECT_EQ(run.exit_code, 2) << c.expected;
    EXPECT_THAT(run.output, HasSubstr(c.expected));
  }
  auto secret = run_server_command({"--set", "pot_secret=123456"});
  EXPECT_THAT(secret.output, Not(HasSubstr("123456"))) << "a rejected secret is not echoed";
  auto password = run_server_command({"--set", "db=postgresql://bv:hunter2@127.0.0.1/bv"});
  EXPECT_THAT(password.output, Not(HasSubstr("hunter2"))) << "nor a password in the db URI";
}

// Files the server cannot use are named with the reason: the configuration (with the position of
// a syntax error), the TLS certificate and key.
TEST(ServerCommandTest, ErrorsNameTheFileAndWhereItWentWrong) {
  testing::TempDir dir;
  const auto config = dir.path() / "server.json";
  std::ofstream(config) << "{\n  \"port\": 8080,\n  \"listen\" \"0.0.0.0\"\n}\n";
  auto json = run_server_command({"--config", config.string()});
  EXPECT_EQ(json.exit_code, 2);
  EXPECT_THAT(json.output,
              HasSubstr("config file " + config.string() + ": not JSON, line 3, column"));

  const auto db = (dir.path() / "tls.db").string();
  const auto garbage = dir.path() / "garbage.pem";
  std::ofstream(garbage) << "not a certificate\n";
  const struct {
    std::string cert, key, expected;
  } cases[] = {
      {"/nonexistent/cert.pem", "/nonexistent/key.pem",
       "tls_cert: cannot read /nonexistent/cert.pem (No such file or directory)"},
      {garbage.string(), garbage.string(),
       "tls_cert: " + garbage.string() + " is not a usable PEM"},
  };
  for (const auto& c : cases) {
    auto run = run_server_command({"--set", "port=0", "--set", "db=" + db, "--set",
                                   "tls_cert=" + c.cert, "--set", "tls_key=" + c.key});
    EXPECT_EQ(run.exit_code, 2) << c.expected;
    EXPECT_THAT(run.output, HasSubstr(c.expected));
  }
}

// The password comes from PGPASSWORD (or ~/.pgpass); a wrong one stops the start with the
// server's refusal, and neither is ever printed.
TEST(ServerCommandTest, APostgresPasswordComesFromTheEnvironmentAndIsNeverShown) {
  std::string db = testkit::PostgresCluster::shared().fresh_database();
  testing::ScopedEnv wrong("PGPASSWORD", "not-the-password");
  auto run = run_server_command({"--set", "port=0", "--set", "db=" + db, "--set",
                                 "hmac_secret=" + testkit::Secrets().hmac, "--set",
                                 "device_master_key=" + testkit::Secrets().master});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_THAT(run.output, HasSubstr("password authentication failed"));
  EXPECT_THAT(run.output, Not(HasSubstr("not-the-password")));
}

TEST_F(ServerTest, ServesHttpsWhenGivenACertificate) {
  const FormFields kTlsPost = {{"CMD", "GetMaxPots"}, {"MODE", "LIVE"}, {"PAR", ""},
                               {"PARI", "0"},         {"NAME", "tls"},  {"uniquedevice", "d"}};
  start(tls_settings());

  httplib::SSLClient tls("127.0.0.1", server().port());
  tls.enable_server_certificate_verification(false);
  auto reply = tls.Post(kPotPath,
                        testkit::hmac_form(kPotPath, kTlsPost, testkit::Secrets{}.device_key("d")));
  ASSERT_TRUE(reply) << httplib::to_string(reply.error());
  EXPECT_THAT(reply->body, ::testing::StartsWith("OK,"));
  EXPECT_FALSE(client().get_max_pots(0)) << "no plain HTTP on a TLS port";
}

class SchemaTest : public OnBothDatabases {
 protected:
  void mark_newer_schema() {
    std::string newer = std::to_string(kSchemaVersion + 1);
    if (backend_ == testkit::Backend::Sqlite) {
      Connection(db()).exec("PRAGMA user_version=" + newer);
    } else {
      open_database(db(), 1);  // creates the schema
      PgConnection(db()).exec("UPDATE schema_version SET version = " + newer);
    }
  }
};

TEST_P(SchemaTest, RefusesADatabaseOfANewerSchema) {
  mark_newer_schema();
  auto run = run_server_command({"--set", "port=0", "--set", "db=" + db(), "--set",
                                 "hmac_secret=" + testkit::Secrets().hmac, "--set",
                                 "device_master_key=" + testkit::Secrets().master});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_THAT(run.output, HasSubstr("is newer than this server's"));
}

BV_ON_BOTH_DATABASES(SchemaTest);

}  // namespace
}  // namespace bv::server
