/*
 * Obtains, stores and checks the key with which this device signs its posts. Ensure registers only
 * when Get finds no key for the configured server, and waiting callers share one request through
 * pending_. FromReply decides whether the answer holds a key; Forget blanks it so that the next
 * Ensure asks again.
 */
#include "src/core/device_key.h"

#include "engine/http/http_client.h"
#include "engine/http/signed_form.h"
#include "engine/platform/platform.h"
#include "src/core/d.h"
#include "src/core/game_settings.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

constexpr const char* kKey = "DeviceKey";
// The server the key is for: a key of one server is no use to another.
constexpr const char* kKeyServer = "DeviceKeyServer";

bool hex_digits(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string DeviceKey::Get() {
  // After a change of server the old key reads as empty, so Ensure registers anew and overwrites
  // it.
  if (SecuredPlayerPrefs::GetString(kKeyServer, "") != GameSettings::server_url) return "";
  return SecuredPlayerPrefs::GetString(kKey, "");
}

Routine DeviceKey::Ensure() {
  const std::string url = GameSettings::server_script(kRegisterPath);
  if (url.empty() || !Get().empty()) co_return;
  if (!pending_) {
    pending_ = HttpClient::get().post_form(
        url, signed_form(kRegisterPath, {{"uniquedevice", Platform::get().device_id()}},
                         GameSettings::hmac_secret));
  }
  // This copy keeps the reply alive after the first waiter to resume resets pending_.
  const auto reply = pending_;
  while (!reply->done()) co_await next_frame();
  if (pending_ != reply) co_return;  // another waiter took the reply already
  pending_.reset();
  const std::string key = reply->error.empty() ? FromReply(reply->text) : "";
  if (key.empty()) {
    D::logx("The game server did not register this device: {0} {1}", reply->error, reply->text);
    co_return;
  }
  SecuredPlayerPrefs::SetString(kKey, key);
  SecuredPlayerPrefs::SetString(kKeyServer, GameSettings::server_url);
  SecuredPlayerPrefs::Save();
}

void DeviceKey::Forget() {
  SecuredPlayerPrefs::SetString(kKey, "");
  SecuredPlayerPrefs::Save();
}

std::string DeviceKey::FromReply(std::string_view text) {
  if (text.substr(0, 3) != "OK,") return "";
  // The length must match exactly: even a trailing newline makes 65 characters and the key is
  // refused.
  const std::string_view key = text.substr(3);
  return key.size() == 64 && hex_digits(key) ? std::string(key) : "";
}

}  // namespace bv::game
