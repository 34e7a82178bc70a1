#pragma once
// Posts the game's forms to a server on 127.0.0.1 over one keep-alive connection, signed under
// either protocol: hmac (engine/http/signed_form, as the game is to sign them) or md5 (as the
// original scripts sign them).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/http/form.h"
#include "server/post_check.h"
#include "server/testkit/http.h"

namespace bv::server::testkit {

struct Secrets {
  std::string pot = "11111";
  std::string score = "22222";
  std::string hmac = "a test secret of thirty-two bytes or more";
  std::string master = "the devices' master key, thirty-two bytes or more";

  // The key the server gives `device` at its registration.
  std::string device_key(const std::string& device) const;
  // The settings that give the server these secrets.
  std::vector<std::string> settings() const;
};

// A form under the hmac protocol: the fields with time, nonce and hash.
httplib::Params hmac_form(const std::string& path, const FormFields& fields,
                          const std::string& secret);

httplib::Params pot_form(const std::string& cmd, std::int64_t stake, const std::string& name,
                         const std::string& secret);
httplib::Params score_form(const std::string& cmd, const std::string& name, std::int64_t score,
                           std::int64_t score2, const std::string& device,
                           const std::string& secret);

// Under the hmac protocol a device registers at its first post, as the game does, and signs
// with its own key from then on.
class GameClient {
 public:
  explicit GameClient(int port, Protocol protocol = Protocol::Hmac, Secrets secrets = {});

  // The registration's reply ("OK," and the key), signed with the game's key.
  httplib::Result register_device(const std::string& device);
  // The device's key, registered at its first use; empty when the registration failed.
  const std::string& device_key(const std::string& device);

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
  std::map<std::string, std::string> device_keys_;
};

}  // namespace bv::server::testkit
