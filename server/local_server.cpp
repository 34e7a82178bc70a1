/*
 * Answers posts in process, with no listening socket: the given settings become options, the
 * options build the database, services and router, and each post goes straight to that router. The
 * limits and timeouts of the HTTP listener therefore play no part here.
 */
#include "server/local_server.h"

#include <stdexcept>

#include "server/assembly.h"
#include "server/device_keys.h"
#include "server/pot_service.h"
#include "server/pruner.h"
#include "server/rate_limiter.h"
#include "server/replay_guard.h"
#include "server/router.h"
#include "server/routes.h"
#include "server/score_service.h"
#include "server/server_settings.h"
#include "server/storage.h"
#include "server/writer.h"

namespace bv::server {
namespace {

// Collects the errors of loading first and those of the option rules after them, then throws the
// first, so a loading error hides a rule error.
ServerOptions read_settings(const std::vector<std::pair<std::string, std::string>>& values) {
  config::Settings settings(server_specs());
  config::CommandLine line;
  line.overrides = values;
  auto errors = settings.load(line);
  ServerOptions options;
  auto rule_errors = read_options(settings, options);
  errors.insert(errors.end(), rule_errors.begin(), rule_errors.end());
  if (!errors.empty()) throw std::runtime_error(errors.front());
  return options;
}

}  // namespace

// Members are built in the order they are declared and destroyed in reverse. The writer and the
// score service use the database, and the pruner and signature checks use the replay guard, so
// those two must stay declared ahead of their users.
struct LocalServer::Parts {
  Parts(const ServerOptions& options, std::uint64_t seed)
      : db(prepared_database(options)),
        writer(*db.writes, options.pot_rules),
        replays(options.replay_window, unix_now()),
        pruner(replays, writer, unix_now),
        registration(options.device_master_key,
                     hmac_check(kRegisterPath, fixed_key(options.hmac_secret), replays, unix_now),
                     options.registrations_per_hour),
        pots(writer, check_for(options, kPotPath, replays, md5_pot_check(options.pot_secret)),
             options.message, options.pot_asks_per_minute, earned_asks(options), seed),
        scores(writer, *db.reads,
               check_for(options, kPostScorePath, replays, md5_score_check(options.score_secret))),
        limiter(options.rate_limit),
        max_field_bytes(options.max_field_bytes) {
    // The router is declared last, so it exists only by the time this body runs.
    install_routes(router,
                   {pots, scores, registration, options.protocol, limiter, max_field_bytes});
  }

  Database db;
  Writer writer;
  ReplayGuard replays;
  Pruner pruner;
  DeviceRegistration registration;
  PotService pots;
  ScoreService scores;
  RateLimiter limiter;
  std::size_t max_field_bytes;
  Router router;
};

LocalServer::LocalServer(const std::vector<std::pair<std::string, std::string>>& settings,
                         std::uint64_t seed)
    : parts_(std::make_unique<Parts>(read_settings(settings), seed)) {}

// Defined here because unique_ptr can destroy Parts only where the type is complete.
LocalServer::~LocalServer() = default;

// Splits at the first '?': "/a?b=1" gives path "/a" and query "b=1"; without one the whole target
// is the path.
Reply LocalServer::post(const std::string& target, const std::string& body) {
  HttpRequest request;
  request.method = "POST";
  const auto query = target.find('?');
  request.path = target.substr(0, query);
  if (query != std::string::npos) request.query = target.substr(query + 1);
  request.content_type = "application/x-www-form-urlencoded";
  request.body = body;
  // Posts share this one address, so limits per address count them together.
  request.remote_address = "local";
  return parts_->router.dispatch(request);
}

}  // namespace bv::server
