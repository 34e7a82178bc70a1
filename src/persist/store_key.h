#pragma once
// The store's keys: the derived key, made from the game's secret, the device identifier and the
// fixed suffix, and the AES-256 key and IV cut from it. Nothing here may be logged.
#include <string>
#include <string_view>

namespace bv::persist {

// SHA-1 of the ASCII form of secret + device_id + suffix, as 40 lower-case hex characters;
// empty for an empty secret.
std::string derive_store_key(std::string_view secret, std::string_view device_id,
                             std::string_view suffix);

// Key and IV are the first 32 and 16 bytes of the derived key's UTF-16LE code units, filled up
// with 0x01 where the derived key is shorter.
struct StoreCipherKey {
  std::string key;  // 32 bytes
  std::string iv;   // 16 bytes
};
StoreCipherKey store_cipher_key(std::string_view derived_key);

}  // namespace bv::persist
