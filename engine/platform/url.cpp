/*
 * Lets a URL through to xdg-open only if it starts with one of three schemes, compared without
 * regard to case.
 */
#include "engine/platform/url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/platform/spawn.h"

namespace bv {
namespace {

bool has_allowed_scheme(const std::string& url) {
  static constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kSchemes.begin(), kSchemes.end(),
                     [&](std::string_view s) { return lower.starts_with(s); });
}

}  // namespace

std::string open_in_browser(const std::string& url) {
  if (!has_allowed_scheme(url)) return "refused to open a URL that is not http, https or mailto";
  return spawn_detached({"xdg-open", url});
}

}  // namespace bv
