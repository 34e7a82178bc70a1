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

Database prepared_database(const ServerOptions& options) {
  Database db = open_database(options.db, options.db_connections);
  db.writes->prepare_pots(options.pot_seeds);
  return db;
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
      db_(prepared_database(options)),
      writer_(*db_.writes, options.pot_rules),
      pots_(writer_, options.pot_secret, options.message),
      scores_(writer_, *db_.reads, options.score_secret),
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
