// Writes the manual page of `brightvault` (section 6) or `brightvault-server` (section 8)
// from the same program help and settings tables that their --help prints.
//   man_page game|server VERSION SYSCONFDIR STATEDIR DATADIR > PAGE
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "app/launch/app_settings.h"
#include "app/launch/game_entry.h"
#include "app/launch/options.h"
#include "engine/config/program_help.h"
#include "server/server_settings.h"

namespace {

using bv::config::ManPage;
using bv::config::ManSection;

ManSection keys_section() {
  ManSection keys{"Keys", {"In the window, besides the mouse and touch:"}, {}};
  for (const auto& line : bv::app::key_help()) keys.entries.emplace_back(line.keys, line.action);
  return keys;
}

std::string game_page(const std::string& version, const std::string& datadir) {
  ManPage page{6, version, {}};
  page.extra = {
      keys_section(),
      {"Files",
       {},
       {{"$XDG_CONFIG_HOME/brightvault/brightvault.json",
         "the settings read when no --config is given (~/.config/brightvault/brightvault.json "
         "when XDG_CONFIG_HOME is not set); $XDG_CONFIG_HOME/brightvault.json, the file's old "
         "place, is read while this one does not exist"},
        {"$XDG_DATA_HOME/brightvault/",
         "the data folder (~/.local/share/brightvault when XDG_DATA_HOME is not set): the "
         "saved game in private/, signed and kept with five backups, and the game's own "
         "settings"},
        {"$XDG_DATA_HOME/brightvault/local-server.sqlite",
         "the machine's own pots and global high scores, used when no server_url is set (its "
         "signing secret beside it in local-server.sqlite.hmac-secret)"},
        {"$XDG_DATA_HOME/brightvault/brightvault.lock",
         "held while a game runs on the folder: a second copy says so and exits"}}},
      {"Environment",
       {},
       {{"XDG_CONFIG_HOME, XDG_DATA_HOME, HOME", "where the settings and the data folder are"},
        {"DISPLAY, WAYLAND_DISPLAY", "the display the window opens on"},
        {"SDL_VIDEODRIVER, SDL_AUDIODRIVER",
         "SDL's choice of video and audio drivers (SDL_VIDEODRIVER=offscreen runs the window "
         "with no display)"}}},
      {"Exit status",
       {},
       {{"0", "the game ended normally (the player quit or closed the window)"},
        {"1", "a console script line failed, or the screenshot could not be saved"},
        {"2",
         "the options, the settings or the script could not be used, there is no display, or "
         "another game is running on the data folder"}}},
      {"See also",
       {"brightvault-server(8). The console's commands, the keys and the settings are described "
        "in " +
        datadir + "/doc/brightvault/README.md."},
       {}},
  };
  return bv::config::man_page(bv::app::program_help(), bv::app::setting_specs(), page);
}

std::string server_page(const std::string& version, const std::string& sysconfdir,
                        const std::string& statedir, const std::string& datadir) {
  ManPage page{8, version, {}};
  page.extra = {
      {"Environment",
       {},
       {{"PGPASSWORD, PGPASSFILE, PGHOST, PGUSER",
         "PostgreSQL's own, for a db given as a postgresql:// URI (the password never in the "
         "URI)"}}},
      {"Exit status",
       {},
       {{"0", "stopped by SIGTERM or SIGINT, or --help, --version or --print-config answered"},
        {"2",
         "the settings could not be used, the database or the TLS files could not be "
         "opened, or the address could not be listened on"}}},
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
