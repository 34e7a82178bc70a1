// brightvault-server: the game server for the progressive pots and the global high scores.
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/config/settings.h"
#include "engine/log/log.h"
#include "server/backup.h"
#include "server/hmac_secret.h"
#include "server/open_files.h"
#include "server/server_app.h"
#include "server/server_log.h"
#include "server/server_settings.h"
#include "server/service_notify.h"

namespace {

int fail(const std::vector<std::string>& errors) {
  for (const auto& error : errors) bv::Log::error(error);
  bv::Log::error("see --help");
  return 2;
}

// Blocks SIGINT, SIGTERM and SIGHUP in every thread; a dedicated thread waits for them: the
// first two stop the listener, which lets the writer finish its queue before the process ends,
// and SIGHUP reloads.
sigset_t server_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the server
  return signals;
}

// What the command line asks for beside the settings.
struct Command {
  bool help = false;
  bool version = false;
  bool print_config = false;
  std::string subcommand;                  // "backup", for its --help
  std::optional<std::string> backup_file;  // `backup FILE`
};

// Reads the settings into `options`; returns the errors.
std::vector<std::string> read_settings(int argc, char** argv, bv::config::Settings& settings,
                                       bv::server::ServerOptions& options, Command& command) {
  using namespace bv;
  auto line = config::parse_args(argc, argv);
  for (std::size_t i = 0; i < line.rest.size(); ++i) {
    const std::string& arg = line.rest[i];
    if (arg == "--help" || arg == "-h") {
      command.help = true;
    } else if (arg == "--version") {
      command.version = true;
    } else if (arg == "--print-config") {
      command.print_config = true;
    } else if (arg == "backup" && i == 0) {
      command.subcommand = arg;
      if (i + 1 < line.rest.size() && line.rest[i + 1] != "--help" && line.rest[i + 1] != "-h")
        command.backup_file = line.rest[++i];
      else if (line.rest.size() == 1)
        line.errors.push_back("backup: expected one argument, the file to write");
    } else {
      line.errors.push_back("unknown argument " + arg);
    }
  }
  if (command.help) return {};
  auto errors = settings.load(line);
  auto rule_errors = server::read_options(settings, options);
  errors.insert(errors.end(), rule_errors.begin(), rule_errors.end());
  return errors;
}

// Under the hmac protocol, each secret not given is the one kept beside the database, made at
// the first start. Neither is ever shown: the log names the file.
void complete_secrets(bv::server::ServerOptions& options) {
  using namespace bv::server;
  if (options.protocol != Protocol::Hmac) return;
  auto complete = [&](std::string& secret, const std::filesystem::path& file, const char* key,
                      const char* use) {
    if (!secret.empty()) return;
    auto stored = stored_secret(file);
    secret = stored.secret;
    if (stored.made) bv::Log::info(std::string("made ") + key + ", kept in " + file.string() + use);
  };
  complete(options.hmac_secret, hmac_secret_file(options.db), "hmac_secret",
           " (give the game the same value)");
  complete(options.device_master_key, device_master_key_file(options.db), "device_master_key",
           " (it never leaves the server)");
}

// Each connection holds a descriptor: the limit is raised, and the connections capped below it.
void fit_open_files(bv::server::ServerOptions& options) {
  using namespace bv::server;
  const std::size_t limit = raise_open_file_limit();
  const std::size_t room = limit > 2 * kReservedFiles ? limit - kReservedFiles : kReservedFiles;
  if (options.http.max_connections <= room) return;
  // Only a cap the operator chose is worth a warning.
  if (options.http.max_connections != kDefaultMaxConnections)
    bv::Log::warn("max_connections " + std::to_string(options.http.max_connections) +
                  " is above the open-file limit of " + std::to_string(limit) + ": using " +
                  std::to_string(room));
  options.http.max_connections = room;
}

// Waits for the signals until one stops the server; SIGHUP reloads with the same command line.
void handle_signals(sigset_t signals, int argc, char** argv, bv::server::ServerApp& app) {
  using namespace bv;
  while (true) {
    int received = 0;
    sigwait(&signals, &received);
    if (received != SIGHUP) break;
    server::notify_service("RELOADING=1");
    config::Settings settings(server::server_specs());
    server::ServerOptions options;
    Command command;
    auto errors = read_settings(argc, argv, settings, options, command);
    if (errors.empty()) errors = app.reload(options);
    for (const auto& error : errors) Log::error("reload: " + error);
    Log::info(errors.empty() ? "reloaded: the access log reopened, the TLS files and the server "
                               "message read again"
                             : "reload incomplete: still serving");
    server::notify_service("READY=1");
  }
  server::notify_service("STOPPING=1");
  app.stop();
}

int serve(bv::server::ServerOptions options, int argc, char** argv) {
  using namespace bv;
  sigset_t signals = server_signals();
  fit_open_files(options);
  complete_secrets(options);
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
  server::notify_service("READY=1");
  std::thread waiter([&] { handle_signals(signals, argc, argv, app); });
  app.run();
  pthread_kill(waiter.native_handle(), SIGTERM);  // wakes the waiter when run() ended by itself
  waiter.join();
  Log::info("stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bv;
  server::install_server_log();
  config::Settings settings(server::server_specs());
  server::ServerOptions options;
  Command command;
  auto errors = read_settings(argc, argv, settings, options, command);
  if (command.help) {
    std::cout << config::usage_text(config::command_help(server::server_help(), command.subcommand))
              << settings.help();
    return 0;
  }
  if (command.version) {
    std::cout << config::version_text(server::server_help());
    return 0;
  }
  if (!errors.empty()) return fail(errors);
  if (command.print_config) {
    std::cout << settings.print() << "\n";
    return 0;
  }
  try {
    if (command.backup_file) {
      server::backup_database(options.db, *command.backup_file);
      std::cout << "brightvault-server: backed up " << options.db << " to " << *command.backup_file
                << std::endl;
      return 0;
    }
    return serve(options, argc, argv);
  } catch (const std::exception& error) {
    return fail({error.what()});
  }
}
