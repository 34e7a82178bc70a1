#pragma once
// The server's configuration keys and the options read from them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/config/program_help.h"
#include "engine/config/settings.h"
#include "server/http_message.h"
#include "server/post_check.h"
#include "server/pot_asks.h"
#include "server/pot_bank.h"

namespace bv::server {

struct Message {
  std::int64_t number = 0;
  std::string text;
};

struct ServerOptions {
  std::string listen;
  int port = 0;
  std::string tls_cert;
  std::string tls_key;
  std::string db;
  int db_connections = 0;
  // Address and port of the /metrics listener; none when the address is empty.
  std::string metrics_listen;
  int metrics_port = 0;
  Protocol protocol = Protocol::Hmac;
  std::string hmac_secret;        // the game's key; empty: made at first start (stored_secret)
  std::string device_master_key;  // derives the devices' keys; empty: made at first start too
  int registrations_per_hour = 0;
  std::int64_t replay_window = 0;
  int pot_asks_per_minute = 0;
  PotAskRules pot_asks;
  std::string pot_secret;
  std::string score_secret;
  std::array<std::int64_t, kPotCount> pot_seeds{};
  PotRules pot_rules;
  Message message;
  int rate_limit = 0;      // requests per second per address; 0 is off
  std::string access_log;  // file of one line per request; none when empty
  HttpLimits http;
  std::size_t max_field_bytes = 0;
  int threads = 0;
  std::string play_dir;  // served at /play/; none when empty
};

std::vector<config::Spec> server_specs();
// The synopsis, description and options, for --help and the manual page.
const config::ProgramHelp& server_help();

// Reads the options; returns the errors of rules that span several keys.
std::vector<std::string> read_options(const config::Settings& settings, ServerOptions& options);

}  // namespace bv::server
