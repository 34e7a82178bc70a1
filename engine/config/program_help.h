#pragma once
// What a program says about itself: its synopsis, description, options besides the settings and
// subcommands. Listed once per program, it is printed by --help and rendered as the manual page,
// so the two cannot disagree.
#include <string>
#include <vector>

#include "engine/config/key_spec.h"

namespace bv::config {

struct OptionHelp {
  std::string flag;   // "--script"
  std::string value;  // "FILE"; empty for a switch
  std::string help;
};

struct ProgramHelp {
  std::string name;                      // "brightvault"; "brightvault par" for a subcommand
  std::string summary;                   // a few words for the manual's NAME line
  std::vector<std::string> synopsis;     // the arguments of each way to call it
  std::vector<std::string> description;  // paragraphs
  std::vector<OptionHelp> options;
  std::vector<ProgramHelp> commands = {};  // the subcommands, each with its own --help
  bool has_settings = true;                // --help goes on with the settings
};

// "NAME VERSION", the line --version prints.
std::string version_text(const ProgramHelp& program);
// The help of the subcommand `name` for its own --help, named "PROGRAM NAME"; `program` itself
// when it has no such subcommand (or `name` is empty).
ProgramHelp command_help(const ProgramHelp& program, const std::string& name);

// `own` followed by the options of every program with settings: --config, --set (both read by
// parse_args), --print-config, --help and --version.
std::vector<OptionHelp> with_settings_options(std::vector<OptionHelp> own);

// The --help text before the settings: usage lines, description, options and the subcommands'
// summaries, ending with the "Settings:" heading that Settings::help() follows (for a program
// with settings).
std::string usage_text(const ProgramHelp& program);

// A further section of a manual page: a heading and paragraphs, or (term, text) entries.
struct ManSection {
  std::string heading;  // "FILES"
  std::vector<std::string> paragraphs;
  std::vector<std::pair<std::string, std::string>> entries;
};

struct ManPage {
  int section = 1;  // 6 for games, 8 for system services
  std::string version;
  std::vector<ManSection> extra;  // after the settings
};

// The manual page (roff, man macros) of a program with these settings.
std::string man_page(const ProgramHelp& program, const std::vector<Spec>& settings,
                     const ManPage& page);

}  // namespace bv::config
