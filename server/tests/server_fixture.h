#pragma once
// Starts the real brightvault-server on 127.0.0.1 with a fresh database (a SQLite file in a
// temporary folder, or a new PostgreSQL database), and a client that posts as the game does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "server/storage.h"
#include "server/testkit/game_client.h"
#include "server/testkit/server_process.h"
#include "server/testkit/test_database.h"

namespace bv::server {
namespace testkit {
// Names the database in the test's listing: "… /Postgres # GetParam() = Postgres".
inline void PrintTo(Backend backend, std::ostream* out) {
  *out << backend_name(backend);
}
}  // namespace testkit

std::vector<std::string> split(const std::string& text, char separator);
// The whole file; empty when there is none.
std::string file_text(const std::filesystem::path& file);

class ServerTest : public ::testing::Test {
 protected:
  // Secrets come from the client's defaults; `sets` are further "key=value" settings. The client
  // speaks the md5 protocol when `sets` hold "protocol=md5", else hmac.
  void start(std::vector<std::string> sets = {});
  void restart();
  // Closes the client's connection first, so the server need not wait for it to idle out.
  int stop();
  // The test's database, made on first use.
  const std::string& db();
  // The stored data, read through the same storage the server uses.
  std::unique_ptr<ReadStore> stored();
  testkit::GameClient& client() { return *client_; }
  testkit::ServerProcess& server() { return *server_; }
  // A certificate for localhost made in the test's folder, as the settings that serve HTTPS.
  std::vector<std::string> tls_settings();
  // The reply body, or a marker when the request failed at the transport.
  static std::string body(const httplib::Result& result);

  testkit::Backend backend_ = testkit::Backend::Sqlite;
  testing::TempDir dir_;
  std::optional<std::string> db_;
  std::vector<std::string> sets_;
  Protocol protocol_ = Protocol::Hmac;
  std::optional<testkit::ServerProcess> server_;
  std::optional<testkit::GameClient> client_;
};

// A suite whose every test runs once on SQLite and once on PostgreSQL:
//   class PotScriptTest : public OnBothDatabases {};  BV_ON_BOTH_DATABASES(PotScriptTest);
class OnBothDatabases : public ServerTest, public ::testing::WithParamInterface<testkit::Backend> {
 protected:
  OnBothDatabases() { backend_ = GetParam(); }
};

std::string backend_param_name(const ::testing::TestParamInfo<testkit::Backend>& info);

#define BV_ON_BOTH_DATABASES(suite)                                                     \
  INSTANTIATE_TEST_SUITE_P(                                                             \
      , suite, ::testing::Values(testkit::Backend::Sqlite, testkit::Backend::Postgres), \
      backend_param_name)

}  // namespace bv::server
