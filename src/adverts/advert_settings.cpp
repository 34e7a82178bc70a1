/*
 * Checks each configured text against a character test run by `all_of` and answers with the
 * expected form when it fails. The device check cuts its list with `split_test_devices` first, so
 * checking and splitting treat commas alike. Nothing is stored here: the functions work on their
 * arguments alone.
 */
#include "src/adverts/advert_settings.h"

#include <algorithm>
#include <cctype>

namespace bv::game {
namespace {

// An empty text fails, so "@host" and "user@" are both refused by the address check. The cast
// keeps bytes above 0x7F from reaching the `<cctype>` functions as negative numbers, which would
// be undefined.
bool all_of(std::string_view text, bool (*ok)(unsigned char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [ok](char c) { return ok(static_cast<unsigned char>(c)); });
}

bool address_char(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool link_char(unsigned char c) {
  return c > ' ' && c < 0x7F && c != '"' && c != '<' && c != '>' && c != '\\';
}

bool hex_char(unsigned char c) {
  return std::isxdigit(c);
}

}  // namespace

std::string AdvertSettings::check_link(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.substr(0, kScheme.size()) == kScheme && url.size() > kScheme.size() &&
      all_of(url, link_char))
    return "";
  return "an https:// address without spaces, quotes or angle brackets";
}

std::string AdvertSettings::check_email(std::string_view address) {
  // Split at the first '@'; a second one lands in the host part, where `address_char` rejects it.
  const size_t at = address.find('@');
  if (at != std::string_view::npos && all_of(address.substr(0, at), address_char) &&
      all_of(address.substr(at + 1), address_char))
    return "";
  return "an address user@host of letters, digits and . _ % + -";
}

std::vector<std::string> AdvertSettings::split_test_devices(std::string_view list) {
  std::vector<std::string> ids;
  if (list.empty()) return ids;
  for (size_t from = 0;;) {
    const size_t comma = list.find(',', from);
    // After the last comma the count runs past the text and `substr` stops at its end. "a,,b"
    // gives three ids, the middle one empty, which `check_test_devices` rejects by its length.
    ids.emplace_back(list.substr(from, comma - from));
    if (comma == std::string_view::npos) return ids;
    from = comma + 1;
  }
}

std::string AdvertSettings::check_test_devices(std::string_view list) {
  for (const auto& id : split_test_devices(list)) {
    if (id.size() != 32 || !all_of(id, hex_char))
      return "comma-separated ids of 32 hexadecimal digits";
  }
  return "";
}

}  // namespace bv::game
