#pragma once
// One running server: storage, the writer thread, the services and the HTTP(S) listener, built
// from the options in dependency order and torn down in reverse (the listener stops first).
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/device_keys.h"
#include "server/http_server.h"
#include "server/metrics.h"
#include "server/pot_service.h"
#include "server/pruner.h"
#include "server/rate_limiter.h"
#include "server/replay_guard.h"
#include "server/score_service.h"
#include "server/server_log.h"
#include "server/server_settings.h"
#include "server/storage.h"
#include "server/writer.h"

namespace bv::server {

class ServerApp {
 public:
  // Throws std::runtime_error when the database, the TLS files or the access log cannot be used.
  // Under the hmac protocol the options must hold both secrets (see stored_secret).
  explicit ServerApp(const ServerOptions& options);
  ~ServerApp();

  // Binds the listening socket; returns the port, or -1 when it cannot be bound.
  int bind();
  // Binds the metrics listener when one is set; returns its port, 0 when none is set, or -1.
  int bind_metrics();
  // Serves until stop() is called from another thread.
  void run();
  void stop();
  // On SIGHUP, from any thread: reopens the access log, loads the TLS certificate and key again
  // and takes the server message from `options`; whatever else changed waits for the next
  // start. Returns what failed.
  std::vector<std::string> reload(const ServerOptions& options);
  bool uses_tls() const { return tls_; }

 private:
  ServerOptions options_;
  bool tls_;
  Database db_;
  Metrics metrics_;
  Writer writer_;
  ReplayGuard replays_;
  Pruner pruner_;
  DeviceRegistration registration_;
  PotService pots_;
  ScoreService scores_;
  RateLimiter limiter_;
  AccessLog access_log_;
  HttpServer http_;
  std::optional<HttpServer> metrics_http_;
  std::thread metrics_thread_;
};

}  // namespace bv::server
