#pragma once
// What the game's tools say of themselves: `brightvault par --help` and `brightvault sim
// --help`, the main --help's list of commands and the manual page's entries for them.
#include "engine/config/program_help.h"

namespace bv::app {

const config::ProgramHelp& par_help();
const config::ProgramHelp& sim_help();

}  // namespace bv::app
