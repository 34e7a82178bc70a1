#pragma once
// What `brightvault sim --help` prints, and the manual page's entry for it.
#include "engine/config/program_help.h"

namespace bv::game {

const config::ProgramHelp& sim_help();

}  // namespace bv::game
