#include "app/launch/tool_help.h"

namespace bv::app {

const config::ProgramHelp& par_help() {
  static const config::ProgramHelp help = {
      "par",
      "print the machine's exact report and its PAR sheet",
      {"[--variant NAME]... [--lines 0|1] [--json FILE] [--plot DIR] [--sheet DIR] "
       "[--pot-share FRACTION]"},
      {"Enumerates every reel stop and prints the line-win laws, the triggers, the sixth reel's "
       "multiplier, each feature's value under fast auto-play and under the best play, and the "
       "return with and without features and free games."},
      {{"--variant", "NAME",
        "the return variant reported (repeatable: the report is the first's; the default is "
        "default)"},
       {"--lines", "0|1",
        "only the twenty lines (0) or only with the sixth reel (1); both when not given"},
       {"--json", "FILE", "write the report as JSON too"},
       {"--plot", "DIR", "draw the report's plots (PNG) into DIR"},
       {"--sheet", "DIR",
        "write the PAR sheet of both modes of every variant named (or of all of them) into DIR"},
       {"--pot-share", "FRACTION", "the game server's pot_share, 0 to 0.25 (default 0.01)"},
       {"--help", "", "print this and exit"}},
      {},
      false};
  return help;
}

const config::ProgramHelp& sim_help() {
  static const config::ProgramHelp help = {
      "sim",
      "play the game fast, headless, and print the results",
      {"--games N [--lines 0|1] [--bet INDEX] [--variant NAME] [--seed S] [--print FILE] "
       "[--quiet]"},
      {"Runs the real game scene under fast auto-play in a fresh temporary data folder (never "
       "the player's save) until N games have ended, then prints one JSON line: games, stake, "
       "won, return, free games and the rate."},
      {{"--games", "N", "games to play (default 1000)"},
       {"--lines", "0|1", "twenty lines (0, the default) or with the sixth reel (1)"},
       {"--bet", "INDEX", "the bet index, 0 to 5 (default 0)"},
       {"--variant", "NAME", "the return variant played (default: math_variant's default)"},
       {"--seed", "S", "seed the random draws"},
       {"--print", "FILE", "copy the game's statistics file there"},
       {"--quiet", "", "no progress line"},
       {"--help", "", "print this and exit"}},
      {},
      false};
  return help;
}

}  // namespace bv::app
