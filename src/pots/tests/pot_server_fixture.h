#pragma once
// The real game scene talking to the real brightvault-server on 127.0.0.1 (a fresh database in
// the test's folder): the game's HTTP client is polled at every frame's end as in the game, and
// waits step frames until a reply has had time to arrive.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/http_client.h"
#include "engine/settings/settings_store.h"
#include "server/testkit/game_client.h"
#include "server/testkit/server_process.h"
#include "src/core/game_settings.h"
#include "src/features/tests/top_game_fixture.h"
#include "src/pots/pots.h"

namespace bv::game {

class PotServerFixture : public TopGameFixture {
 protected:
  void SetUp() override {
    TopGameFixture::SetUp();
    World::add_frame_end_hook([] { HttpClient::get().poll(); });
    GameSettings::pot_secret = secrets_.pot;
  }
  void TearDown() override {
    client_.reset();
    server_.reset();
    GameSettings::server_url.clear();
    GameSettings::pot_secret = GameSettings::kDefaultPotSecret;
    GameSettings::server_protocol = GameSettings::kDefaultServerProtocol;
    GameSettings::hmac_secret.clear();
    TopGameFixture::TearDown();
  }

  // Starts the server (again, on a new port, keeping its database) and points the game at it.
  void start_server(std::vector<std::string> sets = {}) {
    if (!sets.empty() || sets_.empty()) {
      sets.push_back("pot_secret=" + secrets_.pot);
      // The signed protocol, as the game speaks by default, unless a test asks for the digests.
      hmac_ = std::find(sets.begin(), sets.end(), "protocol=md5") == sets.end();
      if (hmac_) sets.push_back("hmac_secret=" + secrets_.hmac);
      sets_ = std::move(sets);
    }
    GameSettings::server_protocol = hmac_ ? "hmac" : "md5";
    GameSettings::hmac_secret = hmac_ ? secrets_.hmac : "";
    client_.reset();
    server_.reset();
    server_.emplace(dir.path() / "server.db", sets_);
    client_.emplace(server_->port(), hmac_ ? server::Protocol::Hmac : server::Protocol::Md5,
                    secrets_);
    GameSettings::server_url = url();
  }
  void stop_server() {
    client_.reset();
    server_->stop();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
  // One refresh through an independent client: the server's values of the four pots.
  std::vector<int64_t> server_pots() {
    auto reply = client_->get_max_pots(0);
    std::vector<int64_t> values;
    if (!reply) return values;
    const auto fields = split_reply(reply->body);
    for (size_t i = 1; i <= 4 && i < fields.size(); ++i) values.push_back(std::stoll(fields[i]));
    return values;
  }
  static bool wait_for(const std::function<bool()>& done, double wall_seconds = 10) {
    return step_until(done, wall_seconds);
  }
  static bool idle() { return HttpClient::get().in_flight() == 0 && !Pots::refreshing(); }

  server::testkit::Secrets secrets_;
  std::vector<std::string> sets_;
  bool hmac_ = false;
  std::optional<server::testkit::ServerProcess> server_;
  std::optional<server::testkit::GameClient> client_;
};

}  // namespace bv::game
