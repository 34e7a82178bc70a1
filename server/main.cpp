// brightvault-server: the game server for the progressive pots and the global high scores.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/config/settings.h"
#include "engine/log/log.h"
#include "server/hmac_secret.h"
#include "server/server_app.h"
#include "server/server_settings.h"

namespace {

int fail(const std::vector<std::string>& errors) {
  for (const auto& error : errors) std::cerr << "brightvault-server: " << error << "\n";
  std::cerr << "brightvault-server: see --help\n";
  return 2;
}

// Blocks SIGINT and SIGTERM in every thread; a dedicated thread waits for them and stops the
// listener, which lets the writer finish its queue before the process ends.
sigset_t stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the server
  return signals;
}

// Reads the settings. Returns the exit code when there is nothing to serve: help, the printed
// settings, or errors.
std::optional<int> configure(int argc, char** argv, bv::server::ServerOptions& options) {
  using namespace bv;
  config::Settings settings(server::server_specs());
  auto line = config::parse_args(argc, argv);
  bool print_config = false;
  for (const auto& arg : line.rest) {
    if (arg == "--help" || arg == "-h") {
      std::cout << config::usage_text(server::server_help()) << settings.help();
      return 0;
    }
    if (arg == "--version") {
      std::cout << config::version_text(server::server_help());
      return 0;
    }
    if (arg == "--print-config") {
      print_config = true;
    } else {
      line.errors.push_back("unknown argument " + arg);
    }
  }
  auto errors = settings.load(line);
  auto rule_errors = server::read_options(settings, options);
  errors.insert(errors.end(), rule_errors.begin(), rule_errors.end());
  if (!errors.empty()) return fail(errors);
  if (print_config) {
    std::cout << settings.print() << "\n";
    return 0;
  }
  return std::nullopt;
}

// Under the hmac protocol without a given secret: the one kept beside the database, made and
// shown once at the first start.
void complete_secret(bv::server::ServerOptions& options) {
  using namespace bv::server;
  if (options.protocol != Protocol::Hmac || !options.hmac_secret.empty()) return;
  auto file = hmac_secret_file(options.db);
  auto stored = stored_hmac_secret(file);
  options.hmac_secret = stored.secret;
  if (stored.made) {
    std::cout << "brightvault-server: made hmac_secret " << stored.secret << " (kept in "
              << file.string() << "; give the game the same value)" << std::endl;
  }
}

int serve(bv::server::ServerOptions options) {
  using namespace bv;
  sigset_t signals = stop_signals();
  complete_secret(options);
  server::ServerApp app(options);
  int port = app.bind();
  if (port < 0) {
    return fail({"cannot listen on " + options.listen + ":" + std::to_string(options.port)});
  }
  int metrics_port = app.bind_metrics();
  if (metrics_port < 0) {
    return fail({"cannot listen for metrics on " + options.metrics_listen + ":" +
                 std::to_string(options.metrics_port)});
  }
  if (metrics_port > 0) {
    std::cout << "brightvault-server metrics on http://" << options.metrics_listen << ":"
              << metrics_port << std::endl;
  }
  if (!app.uses_tls()) Log::warn("no tls_cert and tls_key given: serving plain HTTP");
  std::cout << "brightvault-server listening on " << (app.uses_tls() ? "https" : "http") << "://"
            << options.listen << ":" << port << std::endl;
  std::thread waiter([&app, signals] {
    int received = 0;
    sigwait(&signals, &received);
    app.stop();
  });
  app.run();
  pthread_kill(waiter.native_handle(), SIGTERM);  // wakes the waiter when run() ended by itself
  waiter.join();
  Log::info("brightvault-server stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bv::server::ServerOptions options;
  if (auto done = configure(argc, argv, options)) return *done;
  try {
    return serve(options);
  } catch (const std::exception& error) {
    return fail({error.what()});
  }
}
