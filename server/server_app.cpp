#include "server/server_app.h"

#include <sys/socket.h>

#include <stdexcept>

#include "server/routes.h"

namespace bv::server {
namespace {

constexpr std::size_t kKeepAliveRequests = 100'000;
// An idle connection holds a worker thread, and a stopping server waits for it.
constexpr time_t kKeepAliveSeconds = 2;

Database prepared_database(const ServerOptions& options) {
  Database db = open_database(options.db, options.db_connections);
  db.writes->prepare_pots(options.pot_seeds);
  return db;
}

std::unique_ptr<httplib::Server> make_listener(const ServerOptions& options) {
  if (options.tls_cert.empty()) return std::make_unique<httplib::Server>();
  auto server =
      std::make_unique<httplib::SSLServer>(options.tls_cert.c_str(), options.tls_key.c_str());
  if (!server->is_valid()) {
    throw std::runtime_error("tls_cert and tls_key: cannot load the certificate and key");
  }
  return server;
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
      http_(make_listener(options)) {
  // The library is prebuilt, so the header's default does not reach its constructor.
  http_->set_tcp_nodelay(true);
  http_->set_keep_alive_max_count(kKeepAliveRequests);
  http_->set_keep_alive_timeout(kKeepAliveSeconds);
  http_->set_payload_max_length(options.max_body_bytes);
  int threads = options.threads;
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // The library listens with a backlog of 5, which drops connections that arrive together
  // before the first accept; the socket is kept so bind() can widen it.
  http_->set_socket_options([this](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listen_socket_ = socket;
  });
  install_routes(*http_, {pots_, scores_, limiter_, options.max_field_bytes});
}

ServerApp::~ServerApp() {
  stop();
}

int ServerApp::bind() {
  int port = options_.port;
  if (port == 0) {
    port = http_->bind_to_any_port(options_.listen);
  } else if (!http_->bind_to_port(options_.listen, port)) {
    port = -1;
  }
  if (port >= 0) ::listen(listen_socket_, SOMAXCONN);
  return port;
}

void ServerApp::run() {
  http_->listen_after_bind();
}

void ServerApp::stop() {
  http_->stop();
}

}  // namespace bv::server
