/*
 * Builds the server from its options and connects the parts: the services write through one writer
 * and share one replay guard, and the routers reach them by reference. Requests come in on the
 * main listener, and an optional second one serves the monitoring routes. The listeners are bound
 * through separate calls, then `run` serves the main one on the calling thread and the monitoring
 * one on its own, and `stop` ends both. `reload` changes a few settings in place.
 */
#include "server/server_app.h"

#include "server/assembly.h"
#include "server/monitoring_routes.h"
#include "server/play_routes.h"
#include "server/routes.h"

namespace bv::server {
namespace {

HttpServer make_listener(const ServerOptions& options, Router router) {
  // Without a certificate the listener gets no TLS files and speaks plain HTTP.
  if (options.tls_cert.empty())
    return HttpServer(options.http, std::move(router), nullptr, options.threads);
  TlsFiles files{options.tls_cert, options.tls_key};
  return HttpServer(options.http, std::move(router), &files, options.threads);
}

// The monitoring listener's threads: scrapes and probes are few.
constexpr int kMetricsThreads = 2;

Metrics make_metrics() {
  return Metrics({{kPotPath, "pot"},
                  {kPostScorePath, "post_score"},
                  {kTablePath, "table"},
                  {kRegisterPath, "register"},
                  {kHealthPath, "healthz"}});
}

Router make_router(const ServerOptions& options, Services services, Metrics& metrics,
                   AccessLog& access_log, ReadStore& reads) {
  Router router;
  install_routes(router, services);
  install_health_route(router, reads);
  install_standings_route(router, reads);
  if (!options.play_dir.empty()) install_play_route(router, options.play_dir);
  // The observer holds references, so the metrics and the access log must outlive the listener
  // that owns this router.
  router.observe([&metrics, &access_log](const HttpRequest& request, const Reply& reply,
                                         std::chrono::duration<double> took) {
    metrics.count_request(request.path, reply.status, took);
    access_log.write(request.remote_address, request.method, request.path, reply.status,
                     reply.body.size(), took);
  });
  return router;
}

// No observer is set on this router, so scrapes and probes made here are neither counted as
// requests nor written to the access log.
Router make_metrics_router(const Metrics& metrics, ReadStore& reads) {
  Router router;
  install_metrics_route(router, metrics, reads);
  install_health_route(router, reads);
  return router;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list, so each
// must be declared after the parts its initializer uses.
ServerApp::ServerApp(const ServerOptions& options)
    : options_(options),
      tls_(!options.tls_cert.empty()),
      db_(prepared_database(options)),
      metrics_(make_metrics()),
      writer_(*db_.writes, options.pot_rules,
              [this](std::size_t jobs, std::chrono::duration<double> took) {
                // Called with each commit's job count and duration; it goes through `this`, so
                // `metrics_` must exist before the writer can commit anything.
                metrics_.record_commit(jobs, took);
              }),
      replays_(options.replay_window, unix_now()),
      pruner_(replays_, writer_, unix_now),
      registration_(options.device_master_key,
                    hmac_check(kRegisterPath, fixed_key(options.hmac_secret), replays_, unix_now),
                    options.registrations_per_hour),
      pots_(writer_, check_for(options, kPotPath, replays_, md5_pot_check(options.pot_secret)),
            options.message, options.pot_asks_per_minute, earned_asks(options)),
      scores_(writer_, *db_.reads,
              check_for(options, kPostScorePath, replays_, md5_score_check(options.score_secret))),
      limiter_(options.rate_limit),
      access_log_(options.access_log),
      http_(make_listener(options, make_router(options,
                                               {pots_, scores_, registration_, options.protocol,
                                                limiter_, options.max_field_bytes},
                                               metrics_, access_log_, *db_.reads))) {
  // Possible only once `http_` exists, as the counts live in it. Refusals of the monitoring
  // listener are not watched.
  metrics_.watch_refusals(&http_.refusals());
  if (!options.metrics_listen.empty()) {
    metrics_http_.emplace(options.http, make_metrics_router(metrics_, *db_.reads), nullptr,
                          kMetricsThreads);
  }
}

ServerApp::~ServerApp() {
  stop();
}

int ServerApp::bind() {
  return http_.bind(options_.listen, options_.port);
}

int ServerApp::bind_metrics() {
  // 0 stands for no monitoring listener, which is the case when `metrics_listen` is empty.
  if (!metrics_http_) return 0;
  return metrics_http_->bind(options_.metrics_listen, options_.metrics_port);
}

void ServerApp::run() {
  if (metrics_http_) metrics_thread_ = std::thread([this] { metrics_http_->run(); });
  http_.run();
  // The thread uses `metrics_http_` through `this`, so it is joined before `run` returns.
  if (metrics_thread_.joinable()) metrics_thread_.join();
}

// Applies only the certificate, key and message from `options`, and reopens the access log; other
// changed options have no effect here, and `options_` stays as built. A failed step does not keep
// the later ones from running, so the result can hold several errors.
std::vector<std::string> ServerApp::reload(const ServerOptions& options) {
  std::vector<std::string> errors;
  if (auto error = access_log_.reopen(); !error.empty()) errors.push_back(error);
  if (auto error = http_.reload_tls({options.tls_cert, options.tls_key}); !error.empty())
    errors.push_back(error);
  pots_.set_message(options.message);
  return errors;
}

// Also called by the destructor, so it can run a second time after an explicit stop.
void ServerApp::stop() {
  http_.stop();
  if (metrics_http_) metrics_http_->stop();
}

}  // namespace bv::server
