/*
 * Supplies the `par` command's help as fixed data, held in a function-local static that is built
 * on the first call and lives until the program ends, so a caller may keep the reference; the
 * parser in par_main.cpp does not read it.
 */
#include "src/par/par_help.h"

namespace bv::game {

const config::ProgramHelp& par_help() {
  static const config::ProgramHelp help = {
      "par",
      "print the machine's exact report",
      {"[--lines 0|1] [--json FILE] [--plot DIR]"},
      {"Enumerates every reel stop and prints the line-win laws, the triggers, the sixth reel's "
       "multiplier, each feature's value under fast auto-play and under the best play, and the "
       "return with and without features and free games."},
      {{"--lines", "0|1", "only the twenty lines (0) or only with the sixth reel (1); both when "
                          "not given"},
       {"--json", "FILE", "write the report as JSON too"},
       {"--plot", "DIR", "draw the report's plots (PNG) into DIR"},
       {"--help", "", "print this and exit"}},
      {},
      false};
  return help;
}

}  // namespace bv::game
