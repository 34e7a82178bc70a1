#include "server/signature.h"

#include <cctype>

#include "engine/crypto/digest.h"

namespace bv::server {
namespace {

std::size_t expected_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not a valid one.
std::size_t sequence_length(std::string_view text, std::size_t i) {
  std::size_t length = expected_length(static_cast<unsigned char>(text[i]));
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string ascii_or_question(std::string_view utf8) {
  std::string ascii;
  ascii.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ascii += utf8[i++];
      continue;
    }
    std::size_t length = sequence_length(utf8, i);
    ascii += '?';
    i += length == 0 ? 1 : length;
  }
  return ascii;
}

std::string pot_signature(std::string_view cmd, std::string_view mode, std::string_view par,
                          std::string_view pari, std::string_view name, std::string_view secret) {
  std::string text;
  for (auto part : {cmd, mode, par, pari, name, secret}) text += part;
  return crypto::md5_hex(ascii_or_question(text));
}

std::string score_signature(std::string_view name, std::string_view score, std::string_view score2,
                            std::string_view device, std::string_view cmd,
                            std::string_view secret) {
  std::string text;
  for (auto part : {name, score, score2, device, cmd, secret}) text += part;
  return crypto::md5_hex(text);
}

bool signature_matches(std::string_view expected, std::string_view given) {
  if (expected.size() != given.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    difference |= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(given[i])) ^
                                             static_cast<unsigned char>(expected[i]));
  }
  return difference == 0;
}

}  // namespace bv::server
