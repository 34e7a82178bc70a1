/*
 * Builds the game's forms under either protocol and posts them over one reused connection. Under
 * md5 a form is signed directly with the pot or score secret. Under hmac the first post for a
 * device registers it with the shared secret, keeps the key from the reply and signs that device's
 * later pot and score posts with it. Replies go back to the caller unjudged, except that a
 * registration made for a key is checked for success.
 */
#include "server/testkit/game_client.h"

#include "engine/http/signed_form.h"
#include "server/device_keys.h"
#include "server/routes.h"
#include "server/signature.h"

namespace bv::server::testkit {

httplib::Params pot_form(const std::string& cmd, std::int64_t stake, const std::string& name,
                         const std::string& secret) {
  // The same text is signed and sent, so the server can check the hash against exactly what it
  // receives. The empty PAR field is part of the signature too.
  std::string pari = std::to_string(stake);
  return {{"CMD", cmd},   {"MODE", "LIVE"},
          {"PAR", ""},    {"PARI", pari},
          {"NAME", name}, {"hash", pot_signature(cmd, "LIVE", "", pari, name, secret)}};
}

httplib::Params score_form(const std::string& cmd, const std::string& name, std::int64_t score,
                           std::int64_t score2, const std::string& device,
                           const std::string& secret) {
  std::string score_text = std::to_string(score);
  std::string score2_text = std::to_string(score2);
  return {{"name", name},
          {"score", score_text},
          {"score2", score2_text},
          {"uniquedevice", device},
          {"cmd", cmd},
          {"hash", score_signature(name, score_text, score2_text, device, cmd, secret)}};
}

// Derives the key locally from the master key, without a request; GameClient::device_key instead
// learns it from the server.
std::string Secrets::device_key(const std::string& device) const {
  return server::device_key(master, device);
}

std::vector<std::string> Secrets::settings() const {
  return {"pot_secret=" + pot, "score_secret=" + score, "hmac_secret=" + hmac,
          "device_master_key=" + master};
}

httplib::Params hmac_form(const std::string& path, const FormFields& fields,
                          const std::string& secret) {
  httplib::Params params;
  for (auto& [name, value] : signed_form(path, fields, secret)) params.emplace(name, value);
  return params;
}

GameClient::GameClient(int port, Protocol protocol, Secrets secrets)
    : client_("127.0.0.1", port), protocol_(protocol), secrets_(std::move(secrets)) {
  client_.set_keep_alive(true);
  client_.set_tcp_nodelay(true);
  client_.set_read_timeout(std::chrono::seconds(10));
}

// Replaces the ten seconds set at construction for reads and limits connecting as well; the write
// timeout stays as it was.
void GameClient::set_timeout(std::chrono::milliseconds timeout) {
  client_.set_connection_timeout(timeout);
  client_.set_read_timeout(timeout);
}

httplib::Result GameClient::register_device(const std::string& device) {
  return post(kRegisterPath, hmac_form(kRegisterPath, {{"uniquedevice", device}}, secrets_.hmac));
}

// May send a registration and wait for its reply. The returned reference stays valid while other
// devices are added, because a map does not move its entries.
const std::string& GameClient::device_key(const std::string& device) {
  auto known = device_keys_.find(device);
  if (known != device_keys_.end()) return known->second;
  auto reply = register_device(device);
  if (!reply || reply->status != 200 || reply->body.rfind("OK,", 0) != 0) {
    // The failure is not remembered, so the next call registers again. The string is static
    // because the caller gets a reference that must outlive this call.
    static const std::string none;
    return none;
  }
  // Drops the three characters of "OK,", so "OK,abc" is kept as "abc".
  return device_keys_[device] = reply->body.substr(3);
}

httplib::Result GameClient::get_max_pots(std::int64_t stake, const std::string& name,
                                         const std::string& device) {
  return post_pot("GetMaxPots", stake, name, device);
}

// Asking for a win reports no stake, so the form carries 0.
httplib::Result GameClient::ask_pot_win(const std::string& name, const std::string& device) {
  return post_pot("AskPotWin", 0, name, device);
}

httplib::Result GameClient::post_pot(const std::string& cmd, std::int64_t stake,
                                     const std::string& name, const std::string& device) {
  if (protocol_ == Protocol::Md5) return post(kPotPath, pot_form(cmd, stake, name, secrets_.pot));
  FormFields fields = {{"CMD", cmd},   {"MODE", "LIVE"},
                       {"PAR", ""},    {"PARI", std::to_string(stake)},
                       {"NAME", name}, {"uniquedevice", device}};
  // The key is fetched before the form is posted, so a device's first pot post makes two requests,
  // registration first. If that fails, the form is built with an empty key and still sent.
  return post(kPotPath, hmac_form(kPotPath, fields, device_key(device)));
}

httplib::Result GameClient::post_score(const std::string& cmd, const std::string& name,
                                       std::int64_t score, const std::string& device,
                                       std::int64_t score2) {
  // The "?" is only in the address posted to; the hmac signature below covers the path without it.
  std::string path = std::string(kPostScorePath) + "?";
  if (protocol_ == Protocol::Md5) {
    return post(path, score_form(cmd, name, score, score2, device, secrets_.score));
  }
  FormFields fields = {{"name", name},
                       {"score", std::to_string(score)},
                       {"score2", std::to_string(score2)},
                       {"uniquedevice", device},
                       {"cmd", cmd}};
  return post(path, hmac_form(kPostScorePath, fields, device_key(device)));
}

// This form is sent unsigned under both protocols. The limit is text, so a test can also send
// something that is not a number.
httplib::Result GameClient::table(const std::string& limit) {
  return post(kTablePath, {{"limit", limit}});
}

// A result without a response, as after a timeout or a refused connection, tests false; check that
// before reading its status or body.
httplib::Result GameClient::post(const std::string& path, const httplib::Params& form) {
  return client_.Post(path, form);
}

}  // namespace bv::server::testkit
