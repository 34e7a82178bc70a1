#include "server/testkit/game_client.h"

#include "server/routes.h"
#include "server/signature.h"

namespace bv::server::testkit {

httplib::Params pot_form(const std::string& cmd, std::int64_t stake, const std::string& name,
                         const std::string& secret) {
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

GameClient::GameClient(int port, Secrets secrets)
    : client_("127.0.0.1", port), secrets_(std::move(secrets)) {
  client_.set_keep_alive(true);
  client_.set_tcp_nodelay(true);
  client_.set_read_timeout(std::chrono::seconds(10));
}

httplib::Result GameClient::get_max_pots(std::int64_t stake, const std::string& name) {
  return post(kPotPath, pot_form("GetMaxPots", stake, name, secrets_.pot));
}

httplib::Result GameClient::ask_pot_win(const std::string& name) {
  return post(kPotPath, pot_form("AskPotWin", 0, name, secrets_.pot));
}

httplib::Result GameClient::post_score(const std::string& cmd, const std::string& name,
                                       std::int64_t score, const std::string& device,
                                       std::int64_t score2) {
  return post(std::string(kPostScorePath) + "?",
              score_form(cmd, name, score, score2, device, secrets_.score));
}

httplib::Result GameClient::table(const std::string& limit) {
  return post(kTablePath, {{"limit", limit}});
}

httplib::Result GameClient::post(const std::string& path, const httplib::Params& form) {
  return client_.Post(path, form);
}

}  // namespace bv::server::testkit
