#pragma once
// What `brightvault par --help` prints, and the manual page's entry for it.
#include "engine/config/program_help.h"

namespace bv::game {

const config::ProgramHelp& par_help();

}  // namespace bv::game
