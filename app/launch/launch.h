#pragma once
// The executable's entry: `brightvault TOOL args...` runs a tool (tools()); anything else
// plays the game with the options of options.h.

namespace bv::app {

// A tool run as `brightvault NAME ARGS...`; it gets argv from its own name on.
using Tool = int (*)(int argc, const char* const* argv);
struct ToolEntry {
  const char* name;
  Tool run;
};

int launch(int argc, const char* const* argv);

}  // namespace bv::app
