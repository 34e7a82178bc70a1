/*
 * Declares the server's configuration keys and turns their values into ServerOptions. server_specs
 * gives each key a default, a help text and, for many, a check of that value alone. read_options
 * then copies the values and tests what a single key cannot tell, such as two keys that belong
 * together or a folder that must exist. Its errors are gathered instead of thrown, so one start
 * can report several. The options are filled in even when errors come back, so the caller must
 * look at the list before using them.
 */
#include "server/server_settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "server/postgres.h"
#include "server/secret_strength.h"
#include "server/storage.h"

namespace bv::server {

using namespace bv::config;

namespace {

// Fits secret_problem to the JSON value a check is given. get throws when that value is not a
// string, so this check belongs on string keys only.
std::string strong_secret(const nlohmann::json& value) {
  return secret_problem(value.get<std::string>());
}

bool split_address(const std::string& text, std::string& address, int& port) {
  auto colon = text.rfind(':');
  // Refuses "9464", ":9464" and "host:", which lack the colon, the address or the port.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  std::string digits = text.substr(colon + 1);
  // Five digits at most keep std::stoi from overflowing, and digits alone rule out the signs and
  // spaces it would accept.
  if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  port = std::stoi(digits);
  address = text.substr(0, colon);
  // 99999 passes the digit test and fails here; 0 passes.
  return port <= 65535;
}

// Used both as the defaults in server_specs and by read_options to recognise them; separate
// literals could drift apart and let a published secret through.
constexpr const char* kDefaultPotSecret = "27183";
constexpr const char* kDefaultScoreSecret = "31416";

}  // namespace

// A key is tied to read_options by its name as text, so adding or renaming one means changing
// both. The ranges matter there too: its narrowing casts and its copy of the pot seeds rely on
// them.
std::vector<Spec> server_specs() {
  return {
      string_key("listen", "127.0.0.1", "address to listen on (0.0.0.0 for every interface)"),
      int_key("port", 8080, "TCP port; 0 picks a free one (the port is printed once listening)")
          .check(int_range(0, 65535)),
      string_key("tls_cert", "", "PEM certificate file for HTTPS; plain HTTP when empty"),
      string_key("tls_key", "", "PEM private key file for HTTPS, given with tls_cert"),
      string_key("db", "brightvault-server.db",
                 "SQLite file, or a PostgreSQL URI postgresql://user@host:port/dbname or keyword "
                 "string host=... dbname=... (password from PGPASSWORD or ~/.pgpass); the schema "
                 "is created on first start"),
      string_key("metrics_listen", "",
                 "address:port of a separate listener for /metrics and /healthz (port 0 picks a"
                 " free one); off when empty"),
      int_key("db_connections", 8, "database connections for reads (the writer has its own)")
          .check(int_range(1, 256)),
      string_key("protocol", "hmac",
                 "how posts are signed: hmac (HMAC-SHA256 with time and nonce) or md5 (the "
                 "original scripts' digests, for clients that speak only them)")
          .check(one_of({"hmac", "md5"})),
      string_key("hmac_secret", "",
                 "secret shared with the game under the hmac protocol, 32 characters or more; "
                 "made at first start and kept beside the database when empty")
          .masked()
          .check(strong_secret),
      string_key("device_master_key", "",
                 "server-only key from which each device's own key is derived (hmac protocol), "
                 "32 characters or more; made at first start and kept beside the database when "
                 "empty")
          .masked()
          .check(strong_secret),
      int_key("device_registrations_per_hour", 20,
              "device registrations allowed per remote address and hour; 0 is no limit")
          .check(int_range(0, 1000000)),
      int_key("replay_window", 60,
              "seconds a signed post's time may differ from the server's; each post is accepted "
              "once within it")
          .check(int_range(5, 3600)),
      int_key("pot_asks_per_minute", 10,
              "pot questions (AskPotWin) allowed per device and minute; 0 is no limit")
          .check(int_range(0, 100000)),
      int_key("pot_ask_stake", kLeastGameStake,
              "reported stake that earns a device one pot question (hmac protocol); 0 is no "
              "limit")
          .check(int_range(0, kPotMax)),
      int_key("pot_ask_burst", 20, "pot questions a device may save up")
          .check(int_range(1, 100000)),
      bool_key("allow_default_md5_secrets", false,
               "let the md5 protocol start with the published pot_secret or score_secret"),
      string_key("pot_secret", kDefaultPotSecret,
                 "secret shared with the game for the pot script (md5)")
          .masked()
          .check(decimal_digits(5)),
      string_key("score_secret", kDefaultScoreSecret,
                 "secret shared with the game for the score script (md5)")
          .masked()
          .check(decimal_digits(5)),
      int_list_key("pot_seeds", {10000, 5000, 2500, 1000},
                   "values of pots 0 to 3 (diamond, ruby, sapphire, emerald) after a win")
          .check(list_size(kPotCount, int_range(0, kPotMax))),
      real_key("pot_share", 0.01, "share of every reported stake added to each pot")
          .check(real_range(0, 1)),
      real_key("pot_win_chance", 0.01,
               "chance that a pot question wins a pot (larger pots proportionally rarer)")
          .check(real_range(0, 1)),
      int_key("message_number", 1,
              "number of the server message; the game shows a number once, and 0 every time")
          .check(int_range(0, 2147483647)),
      string_key("message_text", "Welcome to Brightvault", "text of the server message")
          .check(without_chars(",\r\n", "a text without commas or line breaks")),
      int_key("rate_limit", 0, "requests per second allowed from one address; 0 is no limit")
          .check(int_range(0, 1000000)),
      string_key("access_log", "",
                 "file that gets one line per request (time, address, method, path, status, "
                 "bytes, milliseconds); reopened on SIGHUP; off when empty"),
      int_key("max_body_bytes", 4096, "largest request body accepted")
          .check(int_range(256, 1 << 20)),
      int_key("max_field_bytes", 128, "largest form field accepted (names, device ids)")
          .check(int_range(16, 4096)),
      int_key("request_timeout", 5,
              "seconds a request may take to arrive whole (and a TLS handshake); slower clients "
              "are closed")
          .check(int_range(1, 300)),
      int_key("header_timeout", 2,
              "seconds a request's headers may take to arrive from its first byte")
          .check(int_range(1, 300)),
      int_key("idle_timeout", 2, "seconds a keep-alive connection may wait for its next request")
          .check(int_range(1, 300)),
      int_key("max_connections", kDefaultMaxConnections,
              "open connections at most; beyond it the one that has made the least progress is "
              "closed, never the new one")
          .check(int_range(1, 1000000)),
      int_key("max_connections_per_address", 100, "open connections at most from one address")
          .check(int_range(1, 1000000)),
      int_key("threads", 32,
              "threads serving the connections; one is held only while a request is handled")
          .check(int_range(1, 1024)),
      string_key("play_dir", "",
                 "a folder served at /play/ (the browser game, build-web/); off when empty"),
  };
}

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers.
const ProgramHelp& server_help() {
  static const ProgramHelp help = {
      "brightvault-server",
      "the game server for Brightvault's progressive pots and global high scores",
      {"[--config FILE] [--set KEY=VALUE]... [--print-config] [--help] [--version]",
       "[--config FILE] [--set KEY=VALUE]... backup FILE"},
      {"Serves the pot script and the score scripts of Brightvault over HTTP(S), keeping the "
       "pots and the scores in one SQLite file. Once listening it prints the address it serves; "
       "SIGTERM or SIGINT stop it cleanly, SIGHUP reopens the access log and reads the TLS files "
       "and the server message again. backup FILE copies the SQLite database, while it serves, to "
       "FILE.",
       "Settings come from their defaults, then FILE (JSON), then each --set in order. A wrong "
       "key, type or value stops the start with a message naming it."},
      with_settings_options({}),
      {{"backup",
        "copy the database to FILE, while the server serves",
        {"FILE [--config FILE] [--set KEY=VALUE]..."},
        {"Copies the SQLite database the settings name (db) to FILE, consistent even while a "
         "server writes to it."},
        {{"--help", "", "print this and the settings, and exit"}}}}};
  return help;
}

// Copies first and checks afterwards, so the rules below can work on the typed options. It expects
// settings that have passed the checks of server_specs. An empty list means that the settings fit
// together.
std::vector<std::string> read_options(const Settings& settings, ServerOptions& options) {
  options.listen = settings.get_string("listen");
  options.port = static_cast<int>(settings.get_int("port"));
  options.tls_cert = settings.get_string("tls_cert");
  options.tls_key = settings.get_string("tls_key");
  options.db = settings.get_string("db");
  options.db_connections = static_cast<int>(settings.get_int("db_connections"));
  // Kept as one text until split_address takes it apart below. When it is empty the two metrics
  // options are not touched and keep the caller's values, which in a fresh ServerOptions mean no
  // listener.
  std::string metrics_listen = settings.get_string("metrics_listen");
  options.protocol = settings.get_string("protocol") == "md5" ? Protocol::Md5 : Protocol::Hmac;
  options.hmac_secret = settings.get_string("hmac_secret");
  options.device_master_key = settings.get_string("device_master_key");
  options.registrations_per_hour =
      static_cast<int>(settings.get_int("device_registrations_per_hour"));
  options.replay_window = settings.get_int("replay_window");
  options.pot_asks_per_minute = static_cast<int>(settings.get_int("pot_asks_per_minute"));
  options.pot_asks = {settings.get_int("pot_ask_stake"), settings.get_int("pot_ask_burst")};
  options.pot_secret = settings.get_string("pot_secret");
  options.score_secret = settings.get_string("score_secret");
  auto seeds = settings.get_int_list("pot_seeds");
  // std::copy does not look at the room in the target, an array of kPotCount values; the list_size
  // check on pot_seeds keeps a longer list from writing past its end.
  std::copy(seeds.begin(), seeds.end(), options.pot_seeds.begin());
  // Stores the share as a whole number of millionths: 0.01 becomes 10000. Rounding matters because
  // a floating-point product can land just below a whole number, and a plain cast would then lose
  // one part. A share under half a millionth becomes 0.
  options.pot_rules.share_millionths =
      std::llround(settings.get_real("pot_share") * static_cast<double>(kShareScale));
  options.pot_rules.win_chance = settings.get_real("pot_win_chance");
  options.message = {settings.get_int("message_number"), settings.get_string("message_text")};
  options.rate_limit = static_cast<int>(settings.get_int("rate_limit"));
  options.access_log = settings.get_string("access_log");
  options.http.max_body_bytes = static_cast<std::size_t>(settings.get_int("max_body_bytes"));
  options.http.request_timeout = std::chrono::seconds(settings.get_int("request_timeout"));
  options.http.header_timeout = std::chrono::seconds(settings.get_int("header_timeout"));
  options.http.idle_timeout = std::chrono::seconds(settings.get_int("idle_timeout"));
  options.http.max_connections = static_cast<std::size_t>(settings.get_int("max_connections"));
  options.http.max_connections_per_address =
      static_cast<std::size_t>(settings.get_int("max_connections_per_address"));
  options.max_field_bytes = static_cast<std::size_t>(settings.get_int("max_field_bytes"));
  options.threads = static_cast<int>(settings.get_int("threads"));
  options.play_dir = settings.get_string("play_dir");

  std::vector<std::string> errors;
  // True when exactly one of the two is given.
  if (options.tls_cert.empty() != options.tls_key.empty()) {
    errors.push_back("tls_cert and tls_key: give both for HTTPS, or neither for plain HTTP");
  }
  // One chain, so only the first rule that db breaks is reported. The password test sees only
  // strings that libpq could parse, and the secrets are looked at only once db itself is in order.
  if (options.db.empty()) {
    errors.push_back("db: expected the path of the SQLite file or a PostgreSQL URI");
  } else if (auto problem = is_postgres_uri(options.db) ? conninfo_problem(options.db) : "";
             !problem.empty()) {
    // libpq's own words, which name the keyword; not the value, which may hold a password.
    errors.push_back("db: not a PostgreSQL connection string: " + problem);
  } else if (is_postgres_uri(options.db) && uri_has_password(options.db)) {
    // Not echoed: the value holds the password.
    errors.push_back("db: the URI holds a password; give it in PGPASSWORD or ~/.pgpass instead");
  } else if (is_postgres_uri(options.db) && options.protocol == Protocol::Hmac) {
    // They cannot be kept beside the database, and every server must have the same.
    for (const auto& [key, value] : {std::pair{"hmac_secret", &options.hmac_secret},
                                     std::pair{"device_master_key", &options.device_master_key}}) {
      // Each empty secret adds its own error, so both can be named in one start. With a SQLite
      // file an empty one is accepted, since it is then made at first start.
      if (value->empty())
        errors.push_back(std::string(key) +
                         ": give it when db is a PostgreSQL URI (the same on every server)");
    }
  }
  // Under hmac the defaults may stay, as these two secrets belong to the md5 scripts.
  if (options.protocol == Protocol::Md5 && !settings.get_bool("allow_default_md5_secrets")) {
    for (const auto& [key, value] : {std::pair{"pot_secret", kDefaultPotSecret},
                                     std::pair{"score_secret", kDefaultScoreSecret}}) {
      // Compares the value, not whether the key was set: typing the published default by hand is
      // refused just like leaving the key out.
      if (settings.get_string(key) == value)
        errors.push_back(std::string(key) +
                         ": the published default; give your own (and the game the same), or "
                         "set allow_default_md5_secrets=true to start with it anyway");
    }
  }
  // The order matters: an empty value, which means no listener, must not reach split_address,
  // which would refuse it. For other values the call both tests the text and fills in the options.
  if (!metrics_listen.empty() &&
      !split_address(metrics_listen, options.metrics_listen, options.metrics_port)) {
    errors.push_back("metrics_listen: expected address:port, such as 127.0.0.1:9464, got \"" +
                     metrics_listen + "\"");
  }
  // The key's own range starts at 16, which is open to md5 but may be too short for an hmac
  // signature field. A limit of exactly kHmacFieldBytes passes.
  if (options.protocol == Protocol::Hmac && options.max_field_bytes < kHmacFieldBytes) {
    errors.push_back("max_field_bytes: the hmac protocol's signature needs at least " +
                     std::to_string(kHmacFieldBytes));
  }
  // With the error_code overload a missing or unreadable path gives false instead of an exception,
  // so it ends in the same message as a plain file. An empty play_dir turns the folder off and is
  // not looked up.
  if (std::error_code error;
      !options.play_dir.empty() && !std::filesystem::is_directory(options.play_dir, error)) {
    errors.push_back("play_dir: \"" + options.play_dir + "\" is not a folder");
  }
  return errors;
}

}  // namespace bv::server
