// Writes the manual page of `brightvault` (section 6) or `brightvault-server` (section 8)
// from the same program help and settings tables that their --help prints.
//   man_page game|server VERSION SYSCONFDIR STATEDIR DATADIR > PAGE
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "app/launch/app_settings.h"
#include "app/launch/options.h"
#include "engine/config/program_help.h"
#include "server/server_settings.h"

namespace {

using bv::config::ManPage;
using bv::config::ManSection;

// Takes neither SYSCONFDIR nor STATEDIR, because the game's files lie in the user's own XDG
// folders; only the README's path depends on the installation.
std::string game_page(const std::string& version, const std::string& datadir) {
  ManPage page{6, version, {}};
  // Each section is a title, then paragraphs, then pairs of a term and its text. An empty brace
  // leaves a part out: Files has only pairs, See also only a paragraph.
  page.extra = {
      {"Files",
       {},
       {{"$XDG_CONFIG_HOME/brightvault.json",
         "the settings read when no --config is given (~/.config/brightvault.json when "
         "XDG_CONFIG_HOME is not set)"},
        {"$XDG_DATA_HOME/brightvault/",
         "the data folder (~/.local/share/brightvault when XDG_DATA_HOME is not set): the "
         "saved game, signed and kept with five backups, and the game's own settings"}}},
      {"See also",
       {"brightvault-server(8). The console's commands, the keys and the settings are described "
        "in " +
        datadir + "/doc/brightvault/README.md."},
       {}},
  };
  return bv::config::man_page(bv::app::program_help(), bv::app::setting_specs(), page);
}

// The directories are joined by plain concatenation, so they are expected without a trailing
// slash. STATEDIR is the parent of lib, not lib itself: "/var" gives
// /var/lib/brightvault/brightvault-server.db, and a SYSCONFDIR of "/etc" gives
// /etc/brightvault/server.json.
std::string server_page(const std::string& version, const std::string& sysconfdir,
                        const std::string& statedir, const std::string& datadir) {
  ManPage page{8, version, {}};
  page.extra = {
      {"Files",
       {},
       {{sysconfdir + "/brightvault/server.json",
         "the settings of the packaged service, readable by root and the service's group only. "
         "hmac_secret is left for the operator: empty, the first start makes one; under "
         "protocol md5 set pot_secret and score_secret here, to the values the games use"},
        {statedir + "/lib/brightvault/brightvault-server.db",
         "the service's database (with its -wal and -shm files beside it)"},
        {statedir + "/lib/brightvault/brightvault-server.db.hmac-secret",
         "the hmac secret the first start made, to be given to the games"}}},
      {"Service",
       {"The brightvault-server.service unit runs the server as the brightvault user with the "
        "settings file above. Start it with: systemctl enable --now brightvault-server"},
       {}},
      {"See also",
       {"brightvault(6), systemctl(1). The protocols and what a crash can lose are described in " +
        datadir + "/doc/brightvault-server/README.md."},
       {}},
  };
  return bv::config::man_page(bv::server::server_help(), bv::server::server_specs(), page);
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name plus five arguments make six. The count is tested first, so argv[1] is not
  // read when it is absent.
  if (argc != 6 || (std::string_view(argv[1]) != "game" && std::string_view(argv[1]) != "server")) {
    std::fprintf(stderr, "usage: man_page game|server VERSION SYSCONFDIR STATEDIR DATADIR\n");
    return 2;
  }
  // The check above leaves "server" as the only other word. All five arguments are required for
  // either page, though the game's uses just two of the values.
  std::cout << (std::string_view(argv[1]) == "game"
                    ? game_page(argv[2], argv[5])
                    : server_page(argv[2], argv[3], argv[4], argv[5]));
  return std::cout.good() ? 0 : 1;
}
