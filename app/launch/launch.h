#pragma once
// The executable's entry: `brightvault TOOL args...` runs a tool (tools()); anything else
// plays the game with the options of options.h.
#include <vector>

#include "engine/config/program_help.h"

namespace bv::app {

// A tool run as `brightvault NAME ARGS...`; it gets argv from its own name on, each
// "--key=value" split in two. Its help names it and answers its --help.
using Tool = int (*)(int argc, const char* const* argv);
struct ToolEntry {
  const config::ProgramHelp& (*help)();
  Tool run;
};
const std::vector<ToolEntry>& tools();

int launch(int argc, const char* const* argv);

}  // namespace bv::app
