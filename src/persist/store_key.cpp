#include "src/persist/store_key.h"

#include "engine/crypto/digest.h"
#include "engine/text/text_encoding.h"

namespace bv::persist {

std::string derive_store_key(std::string_view secret, std::string_view device_id,
                             std::string_view suffix) {
  if (secret.empty()) return {};
  std::string material;
  text::append_ascii(material, secret);
  text::append_ascii(material, device_id);
  text::append_ascii(material, suffix);
  return crypto::sha1_hex(material);
}

StoreCipherKey store_cipher_key(std::string_view derived_key) {
  // The derived key is hex, so each UTF-16LE code unit is the character and a zero byte.
  std::string utf16;
  for (char c : derived_key.substr(0, 16)) {
    utf16.push_back(c);
    utf16.push_back('\0');
  }
  utf16.resize(32, '\x01');
  return {utf16, utf16.substr(0, 16)};
}

}  // namespace bv::persist
