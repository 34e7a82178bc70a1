/*
 * Describes the host from uname, os-release, the password database and the environment, falling
 * back to a weaker source or an empty part instead of reporting an error. The distribution name
 * comes from the first readable os-release file, which is split into fields, unquoted and joined.
 * The two XDG functions share one helper that falls back to a path below the home folder. Nothing
 * is cached, so each call sees the environment as it is then.
 */
#include "engine/platform/system_info.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "engine/platform/files.h"

namespace bv::system_info {
namespace {

// Shell-style value of an os-release line: quotes removed, backslash escapes resolved.
std::string unquote(std::string_view value) {
  std::string out;
  char quote = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (quote == 0 && (c == '"' || c == '\'')) {
      quote = c;
    } else if (c == quote) {
      quote = 0;
    } else if (c == '\\' && quote != '\'' && i + 1 < value.size()) {
      // A backslash stays literal inside single quotes and at the very end of the value; elsewhere
      // `\$x` becomes `$x`.
      out += value[++i];
    } else {
      out += c;
    }
  }
  return out;
}

std::map<std::string, std::string> parse_os_release(std::string_view text) {
  std::map<std::string, std::string> fields;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    // Only the first '=' splits the line, so a value may contain more of them; a key given twice
    // keeps its last value.
    fields[line.substr(0, eq)] = unquote(std::string_view(line).substr(eq + 1));
  }
  return fields;
}

std::string join_non_empty(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

std::string distribution() {
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    // The first readable file decides, even when it yields an empty name.
    if (auto text = files::read_all(path)) return os_release_name(*text);
  }
  return {};
}

std::string home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// A relative XDG folder is ignored, as the XDG rules ask.
std::filesystem::path xdg_home(const char* variable, const std::filesystem::path& below_home) {
  const char* xdg = std::getenv(variable);
  if (xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  return std::filesystem::path(home_folder()) / below_home;
}

}  // namespace

std::string os_release_name(std::string_view os_release_text) {
  auto fields = parse_os_release(os_release_text);
  // A missing key gives an empty string, which the join drops, so `VERSION_ID=7` alone gives "7"
  // without a leading space.
  return join_non_empty({fields["NAME"], fields["VERSION_ID"]});
}

std::string os_string() {
  utsname u{};
  if (::uname(&u) != 0) return join_non_empty({"Linux", distribution()});
  return join_non_empty({u.sysname, u.release, u.machine, distribution()});
}

std::string user_name() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives a return value of 0 with `found` null, so both are checked. The
  // name points into `buffer` and must be copied out before the function ends.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name) {
    return found->pw_name;
  }
  const char* env = std::getenv("USER");
  return env ? env : "";
}

std::filesystem::path user_data_home() {
  return xdg_home("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path user_config_home() {
  return xdg_home("XDG_CONFIG_HOME", ".config");
}

}  // namespace bv::system_info
