#pragma once
// Posts the game's forms, signed as the game signs them, to a server on 127.0.0.1 over one
// keep-alive connection.
#include <cstdint>
#include <string>

#include "server/testkit/http.h"

namespace bv::server::testkit {

struct Secrets {
  std::string pot = "11111";
  std::string score = "22222";
};

httplib::Params pot_form(const std::string& cmd, std::int64_t stake, const std::string& name,
                         const std::string& secret);
httplib::Params score_form(const std::string& cmd, const std::string& name, std::int64_t score,
                           std::int64_t score2, const std::string& device,
                           const std::string& secret);

class GameClient {
 public:
  explicit GameClient(int port, Secrets secrets = {});

  httplib::Result get_max_pots(std::int64_t stake, const std::string& name = "player");
  httplib::Result ask_pot_win(const std::string& name = "player");
  httplib::Result post_score(const std::string& cmd, const std::string& name, std::int64_t score,
                             const std::string& device, std::int64_t score2 = 0);
  httplib::Result table(const std::string& limit = "100");
  httplib::Result post(const std::string& path, const httplib::Params& form);

  const Secrets& secrets() const { return secrets_; }

 private:
  httplib::Client client_;
  Secrets secrets_;
};

}  // namespace bv::server::testkit
