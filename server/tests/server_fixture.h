#pragma once
// Starts the real brightvault-server on 127.0.0.1 with a database in a temporary folder, and a
// client that posts as the game does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "server/testkit/game_client.h"
#include "server/testkit/server_process.h"

namespace bv::server {

std::vector<std::string> split(const std::string& text, char separator);

class ServerTest : public ::testing::Test {
 protected:
  // Secrets come from the client's defaults; `sets` are further "key=value" settings. The client
  // speaks the md5 protocol when `sets` hold "protocol=md5", else hmac.
  void start(std::vector<std::string> sets = {});
  void restart();
  // Closes the client's connection first, so the server need not wait for it to idle out.
  int stop();
  std::filesystem::path db() const { return dir_.path() / "server.db"; }
  testkit::GameClient& client() { return *client_; }
  testkit::ServerProcess& server() { return *server_; }
  // A certificate for localhost made in the test's folder, as the settings that serve HTTPS.
  std::vector<std::string> tls_settings();
  // The reply body, or a marker when the request failed at the transport.
  static std::string body(const httplib::Result& result);

  testing::TempDir dir_;
  std::vector<std::string> sets_;
  Protocol protocol_ = Protocol::Hmac;
  std::optional<testkit::ServerProcess> server_;
  std::optional<testkit::GameClient> client_;
};

}  // namespace bv::server
