#include "server/server_app.h"

#include "server/routes.h"

namespace bv::server {
namespace {

HttpServer make_listener(const ServerOptions& options, Router router) {
  if (options.tls_cert.empty())
    return HttpServer(options.http, std::move(router), nullptr, options.threads);
  TlsFiles files{options.tls_cert, options.tls_key};
  return HttpServer(options.http, std::move(router), &files, options.threads);
}

std::int64_t unix_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

PostCheck check_for(const ServerOptions& options, const char* path, ReplayGuard& replays,
                    PostCheck md5_check) {
  if (options.protocol == Protocol::Md5) return md5_check;
  return hmac_check(path, options.hmac_secret, replays, unix_now);
}

Router make_router(Services services) {
  Router router;
  install_routes(router, services);
  return router;
}

}  // namespace

ServerApp::ServerApp(const ServerOptions& options)
    : options_(options),
      tls_(!options.tls_cert.empty()),
      write_store_(options.db),
      bank_(write_store_.load_pots(options.pot_seeds), options.pot_rules),
      writer_(write_store_, [this](WriteStore& store) { bank_.restore(store.load_pots()); }),
      read_store_(options.db),
      checkpointer_(options.db),
      replays_(options.replay_window, unix_now()),
      pots_(writer_, bank_,
            check_for(options, kPotPath, replays_, md5_pot_check(options.pot_secret)),
            options.message, options.pot_asks_per_minute),
      scores_(writer_, read_store_,
              check_for(options, kPostScorePath, replays_, md5_score_check(options.score_secret))),
      limiter_(options.rate_limit),
      http_(make_listener(options,
                          make_router({pots_, scores_, limiter_, options.max_field_bytes}))) {}

ServerApp::~ServerApp() {
  stop();
}

int ServerApp::bind() {
  return http_.bind(options_.listen, options_.port);
}

void ServerApp::run() {
  http_.run();
}

void ServerApp::stop() {
  http_.stop();
}

}  // namespace bv::server
