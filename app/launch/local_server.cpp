/*
 * Runs the pot and score server inside the game's own process when no server_url is configured.
 * start_local_server() builds it on a database in the data folder, lets the HTTP client answer
 * posts to a local address from it, and then points the game's settings at that address. The rest
 * of the game can therefore post as it would to a remote server.
 */
#include "app/launch/local_server.h"

#include <random>
#include <string>
#include <utility>

#include "engine/http/http_client.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "server/hmac_secret.h"
#include "server/local_server.h"
#include "src/core/game_settings.h"

namespace bv::app {
namespace {

constexpr const char* kDatabaseName = "local-server.sqlite";

std::vector<std::pair<std::string, std::string>> server_settings(const config::Settings& settings,
                                                                 const std::string& db,
                                                                 const std::string& hmac_secret) {
  return {{"db", db},
          {"protocol", settings.get_string("server_protocol")},
          {"hmac_secret", hmac_secret},
          {"device_master_key", server::stored_secret(server::device_master_key_file(db)).secret},
          {"pot_secret", settings.get_string("pot_secret")},
          {"score_secret", settings.get_string("score_secret")},
          {"pot_win_chance", std::to_string(settings.get_real("local_pot_win_chance"))},
          // One reader: the game asks for one table at a time.
          {"db_connections", "1"}};
}

std::uint64_t pot_seed(const config::Settings& settings) {
  const auto seed = settings.get_int("seed");
  // A seed of 0 or more makes the pots' draws repeatable too; -1 takes a fresh number from
  // random_device.
  return seed >= 0 ? static_cast<std::uint64_t>(seed) : std::random_device{}();
}

}  // namespace

std::vector<config::Spec> local_server_specs() {
  return {config::real_key("local_pot_win_chance", 0.01,
                           "without a server_url: the chance that a top game's pot question wins "
                           "one of the machine's own pots (as the server's pot_win_chance)")
              .check(config::real_range(0, 1))};
}

void start_local_server(const config::Settings& settings) {
  if (!settings.get_string("server_url").empty()) return;
  const std::string db = (Platform::get().data_dir() / kDatabaseName).string();
  try {
    const std::string secret = server::stored_secret(server::hmac_secret_file(db)).secret;
    auto local = std::make_shared<server::LocalServer>(server_settings(settings, db, secret),
                                                       pot_seed(settings));
    // The handler shares ownership of the server, which keeps it alive after this function
    // returns.
    HttpClient::get().serve_locally(
        game::GameSettings::kLocalServerUrl,
        [local](const std::string& target, const std::string& body) {
          server::Reply reply = local->post(target, body);
          return HttpClient::LocalReply{reply.status, std::move(reply.body)};
        });
    // Set only once the handler is installed. If anything above throws, the game's address stays
    // empty and its hmac_secret keeps the configured value.
    game::GameSettings::server_url = game::GameSettings::kLocalServerUrl;
    game::GameSettings::hmac_secret = secret;
  } catch (const std::exception& error) {
    Log::error("the machine's own pots and scores cannot start (" + db + "): " + error.what());
  }
}

void stop_local_server() {
  // ended() in launch.cpp calls this after World::reset(), whether or not a local server was
  // started.
  HttpClient::get().serve_locally({}, {});
}

}  // namespace bv::app
