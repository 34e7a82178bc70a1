#pragma once
// What the process can learn about its system: kernel and distribution, user, home folders.
#include <filesystem>
#include <string>
#include <string_view>

namespace bv::system_info {

// uname's system, release and machine, then the distribution from os-release.
std::string os_string();
// "NAME VERSION_ID" from the text of an os-release file (quotes and escapes removed); either part
// may be missing, and the result is empty when both are.
std::string os_release_name(std::string_view os_release_text);
// The name of the effective user from the password database, else $USER, else empty.
std::string user_name();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path user_data_home();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::filesystem::path user_config_home();

}  // namespace bv::system_info
