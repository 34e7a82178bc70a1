/*
 * Holds the help of the par and sim tools as plain data, one function for each. Each builds its
 * ProgramHelp on the first call and returns the same object from then on, so a caller can keep the
 * reference. Nothing here reads arguments: a changed flag, range or default in these texts alters
 * only what is printed.
 */
#include "app/launch/tool_help.h"

namespace bv::app {

const config::ProgramHelp& par_help() {
  // Each flag stands twice, in the bracketed synopsis and in a row of its own with its value and
  // meaning, so a new one goes into both. Neighbouring string pieces are joined as they stand,
  // which is why a piece that runs on ends in a space.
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
  // The --precision figure is a fraction of the stake: with P at 0.001 and a return of 0.95, the
  // run may stop once the interval lies within 0.949 to 0.951. The defaults quoted in the rows are
  // fixed text and have to be kept in step with the tool by hand.
  static const config::ProgramHelp help = {
      "sim",
      "play the game fast, headless, and print the results",
      {"[--games N] [--lines 0|1] [--bet INDEX] [--variant NAME] [--seed S] [--jobs N] "
       "[--precision P] [--print FILE] [--quiet]"},
      {"Runs the real game scene under fast auto-play, drawing nothing, in fresh temporary data "
       "folders (never the player's save), in one process per job, until N games have ended or "
       "the return is known to the precision asked, then prints one JSON line: games, stake, "
       "won, return and its 95 % interval, free games and the rate. The same seed and jobs give "
       "the same figures."},
      {{"--games", "N",
        "games to play (default 1000; with --precision, as many as the totals hold)"},
       {"--lines", "0|1", "twenty lines (0, the default) or with the sixth reel (1)"},
       {"--bet", "INDEX", "the bet index, 0 to 5 (default 0)"},
       {"--variant", "NAME", "the return variant played (default: math_variant's default)"},
       {"--seed", "S", "seed the random draws (job 0 plays S, the others streams derived from it)"},
       {"--jobs", "N", "processes playing side by side, 1 to 1024 (default: one per core)"},
       {"--precision", "P",
        "stop once the return's 95 % interval is within plus or minus P of the stake (0.001: "
        "0.1 %)"},
       {"--print", "FILE", "copy the game's statistics file there (one job)"},
       {"--quiet", "", "no progress line"},
       {"--help", "", "print this and exit"}},
      {},
      false};
  return help;
}

}  // namespace bv::app
