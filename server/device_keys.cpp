#include "server/device_keys.h"

#include "engine/crypto/digest.h"

namespace bv::server {

std::string device_key(std::string_view master, std::string_view device) {
  return crypto::hmac_sha256_hex(master, device);
}

SigningKey device_signing_key(std::string master) {
  return [master = std::move(master)](const Fields& fields) -> std::string {
    const std::string* device = find_field(fields, "uniquedevice");
    return device && !device->empty() ? device_key(master, *device) : std::string();
  };
}

DeviceRegistration::DeviceRegistration(std::string master, PostCheck game_check, int per_hour)
    : master_(std::move(master)),
      game_check_(std::move(game_check)),
      per_address_(per_hour / 3600.0, per_hour) {}

Reply DeviceRegistration::handle(const Fields& fields, const std::string& remote_address) {
  const CheckedPost checked = game_check_(fields);
  if (checked.refused) return *checked.refused;
  const std::string* device = find_field(fields, "uniquedevice");
  if (!device || device->empty()) return error_reply(400, "missing field uniquedevice");
  if (!per_address_.allow(remote_address)) return error_reply(429, "too many registrations");
  return {200, "OK," + device_key(master_, *device)};
}

}  // namespace bv::server
