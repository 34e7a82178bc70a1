#pragma once
// Posts the game's forms to a server on 127.0.0.1 over one keep-alive connection, signed under
// either protocol: hmac (engine/http/signed_form, as the game is to sign them) or md5 (as the
// original scripts sign them).
#include <cstdint>
#include <string>

#include "engine/http/form.h"
#include "server/post_check.h"
#include "server/testkit/http.h"

namespace bv::server::testkit {

struct Secrets {
  std::string pot = "11111";
  std::string score = "22222";
  std::string hmac = "a test secret of thirty-two bytes or more";
};

// A form under the hmac protocol: the fields with time, nonce and hash.
httplib::Params hmac_form(const std::string& path, const FormFields& fields,
                          const std::string& secret);

httplib::Params pot_form(const std::string& cmd, std::int64_t stake, const std::string& name,
                         const std::string& secret);
httplib::Params score_form(const std::string& cmd, const std::string& name, std::int64_t score,
                           std::int64_t score2, const std::string& device,
                           const std::string& secret);

class GameClient {
 public:
  explicit GameClient(int port, Protocol protocol = Protocol::Hmac, Secrets secrets = {});

  // Under the hmac protocol pot posts carry the device too.
  httplib::Result get_max_pots(std::int64_t stake, const std::string& name = "player",
                               const std::string& device = "player-device");
  httplib::Result ask_pot_win(const std::string& name = "player",
                              const std::string& device = "player-device");
  httplib::Result post_score(const std::string& cmd, const std::string& name, std::int64_t score,
                             const std::string& device, std::int64_t score2 = 0);
  httplib::Result table(const std::string& limit = "100");
  httplib::Result post(const std::string& path, const httplib::Params& form);

  void set_timeout(std::chrono::milliseconds timeout);
  const Secrets& secrets() const { return secrets_; }

 private:
  httplib::Result post_pot(const std::string& cmd, std::int64_t stake, const std::string& name,
                           const std::string& device);

  httplib::Client client_;
  Protocol protocol_;
  Secrets secrets_;
};

}  // namespace bv::server::testkit
