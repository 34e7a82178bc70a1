#pragma once
// The real "HighScoresScene" on a keyed secured store in a temporary folder, optionally talking
// to the real brightvault-server on 127.0.0.1 (a fresh database in the test's folder). The HTTP
// client is polled at every frame's end as in the game.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/http/http_client.h"
#include "server/testkit/game_client.h"
#include "server/testkit/server_process.h"
#include "src/highscores/high_scores_view.h"
#include "src/scenes/high_scores_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {

class HighScoresFixture : public GameSceneFixture {
 protected:
  using Server = HighScores::Server;
  using State = HighScores::State;

  void SetUp() override {
    GameSceneFixture::SetUp();
    World::add_frame_end_hook([] { HttpClient::get().poll(); });
  }
  void TearDown() override {
    client_.reset();
    server_.reset();
    GameSettings::server_url.clear();
    GameSettings::server_protocol = GameSettings::kDefaultServerProtocol;
    GameSettings::hmac_secret.clear();
    GameSettings::score_secret = GameSettings::kDefaultScoreSecret;
    GameSceneFixture::TearDown();
  }

  void start_server(server::Protocol protocol = server::Protocol::Hmac) {
    const bool md5 = protocol == server::Protocol::Md5;
    server_.emplace(dir.path() / "server.db",
                    std::vector<std::string>{
                        md5 ? "protocol=md5" : "protocol=hmac", "pot_secret=" + secrets_.pot,
                        "score_secret=" + secrets_.score, "hmac_secret=" + secrets_.hmac});
    client_.emplace(server_->port(), protocol, secrets_);
    GameSettings::server_url = "http://127.0.0.1:" + std::to_string(server_->port());
    GameSettings::server_protocol = md5 ? "md5" : "hmac";
    GameSettings::score_secret = secrets_.score;
    GameSettings::hmac_secret = secrets_.hmac;
  }

  // Opens the scene with this score waiting, as the payout leaves it.
  HighScoresView& open(int32_t pending) {
    persist::SecuredPlayerPrefs::SetInt("CurrentScore", pending);
    World::load_scene(kHighScoresSceneName);
    step(2);
    return *static_cast<HighScoresView*>(HighScores::Instance());
  }
  static void key(const char* name) { do_key(World::find(std::string("Key ") + name)); }
  static void do_key(GameObject* object) {
    ASSERT_NE(object, nullptr);
    HighScores::Instance()->do_keyhit(*object);
  }
  static bool idle() {
    return HttpClient::get().in_flight() == 0 && HighScores::Instance()->requests_in_flight() == 0;
  }
  // The rows on screen: "position name score" of each shown row.
  static std::vector<std::string> shown_rows(const HighScoresView& view) {
    std::vector<std::string> rows;
    for (const auto& item : view.RowItemsItem) {
      if (!item || !item->game_object().active_in_hierarchy()) continue;
      rows.push_back(item->PositionLabel->text + " " + item->NameLabel->text + " " +
                     item->ScoreLabel->text);
    }
    return rows;
  }
  std::string server_table() {
    auto reply = client_->table();
    return reply ? reply->body : "(no reply)";
  }

  server::testkit::Secrets secrets_;
  std::optional<server::testkit::ServerProcess> server_;
  std::optional<server::testkit::GameClient> client_;
};

}  // namespace bv::game
