/*
 * Renders the description of a program as plain text for a terminal and as roff for a manual page.
 * usage_text and man_page both walk the same ProgramHelp, so an option or command added there
 * shows up in both. Text for the terminal goes through a word wrapper, and text for the page goes
 * through an escaper. Escaping is done on the raw pieces before font markup is put around them,
 * because escaping afterwards would also escape the markup's own backslashes.
 */
#include "engine/config/program_help.h"

#include <cctype>
#include <sstream>

namespace bv::config {
namespace {

constexpr std::size_t kWidth = 92;       // columns of --help text
constexpr std::size_t kFlagColumn = 24;  // where option help starts

// Words of `text` filled into lines of at most kWidth columns: the first goes on from
// `first_column`, the others start after `indent` spaces.
std::string wrapped(const std::string& text, std::size_t first_column, std::size_t indent) {
  // Reading word by word drops the original spacing, so line breaks and runs of blanks in the text
  // collapse to single spaces.
  std::istringstream words(text);
  std::string out, word;
  std::size_t column = first_column;
  bool line_empty = true;
  while (words >> word) {
    // The extra 1 is the space before the word: at column 85 a word of 6 letters ends at 92 and
    // fits, one of 7 starts a new line. A word too long for any line is never split, and an empty
    // line takes it as it is.
    if (!line_empty && column + 1 + word.size() > kWidth) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      line_empty = true;
    }
    if (!line_empty) out += ' ', ++column;
    out += word;
    column += word.size();
    line_empty = false;
  }
  return out;
}

std::string flag_with_value(const OptionHelp& option) {
  return option.value.empty() ? option.flag : option.flag + " " + option.value;
}

// Text made safe for roff: backslashes and hyphens escaped, no line starting with a control
// character.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      // The start of the text counts as a line start too, even if the caller places it mid-line;
      // the added \& has no width, so it does no harm there.
      if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
      out += c;
    }
  }
  return out;
}

std::string upper(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
  // hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void man_paragraphs(std::ostringstream& out, const std::vector<std::string>& paragraphs) {
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // The separator goes between paragraphs only, since the caller has just started the first one
    // with a heading or its own .PP.
    if (i > 0) out << ".PP\n";
    out << roff(paragraphs[i]) << "\n";
  }
}

// The macro takes the line after .TP as the tag and what follows as the indented body. So `term`
// has to be a single line, already escaped and marked up by the caller, while `text` is escaped
// here.
void man_entry(std::ostringstream& out, const std::string& term, const std::string& text) {
  out << ".TP\n" << term << "\n" << roff(text) << "\n";
}

void man_options(std::ostringstream& out, const std::vector<OptionHelp>& options) {
  for (const auto& option : options) {
    std::string term = "\\fB" + roff(option.flag) + "\\fR";
    if (!option.value.empty()) term += " \\fI" + roff(option.value) + "\\fR";
    man_entry(out, term, option.help);
  }
}

}  // namespace

std::vector<OptionHelp> with_settings_options(std::vector<OptionHelp> own) {
  own.insert(own.end(),
             {{"--config", "FILE", "read settings from a JSON file"},
              {"--set", "KEY=VALUE", "override one setting (repeatable; later ones win)"},
              {"--print-config", "", "print the effective settings (secrets masked) and exit"},
              {"--help", "", "print this and the settings, and exit"},
              {"--version", "", "print the version and exit"}});
  return own;
}

std::string version_text(const ProgramHelp& program) {
  return program.name + " " + BV_VERSION + "\n";
}

ProgramHelp command_help(const ProgramHelp& program, const std::string& name) {
  for (const ProgramHelp& command : program.commands) {
    if (command.name != name) continue;
    // The full name is set on a copy: the stored command keeps its short name, which usage_text
    // and man_page join to the program's name themselves.
    ProgramHelp named = command;
    named.name = program.name + " " + command.name;
    return named;
  }
  return program;
}

std::string usage_text(const ProgramHelp& program) {
  std::ostringstream out;
  for (std::size_t i = 0; i < program.synopsis.size(); ++i) {
    // Further forms are indented by seven spaces, the width of "Usage: ", so the program names
    // line up.
    out << (i == 0 ? "Usage: " : "       ") << program.name << " " << program.synopsis[i] << "\n";
  }
  for (const auto& paragraph : program.description) out << "\n" << wrapped(paragraph, 0, 0) << "\n";
  out << "\nOptions:\n";
  for (const auto& option : program.options) {
    std::string head = "  " + flag_with_value(option);
    // At least two spaces must separate a flag from its help. "  --quiet" is 9 long and gets 15
    // spaces to reach column 24; a head of 23 or more moves the help to the next line. This test
    // also keeps the unsigned subtraction from wrapping around.
    head += head.size() + 2 > kFlagColumn ? "\n" + std::string(kFlagColumn, ' ')
                                          : std::string(kFlagColumn - head.size(), ' ');
    out << head << wrapped(option.help, kFlagColumn, kFlagColumn) << "\n";
  }
  if (!program.commands.empty()) out << "\nCommands:\n";
  for (const auto& command : program.commands) {
    // Only the first synopsis form is listed, so a command needs at least one.
    out << "  " << command.name << " " << command.synopsis.front() << "\n"
        << std::string(kFlagColumn, ' ')
        << wrapped(command.summary + " (" + program.name + " " + command.name + " --help)",
                   kFlagColumn, kFlagColumn)
        << "\n";
  }
  if (program.has_settings) out << "\nSettings:\n";
  return out.str();
}

std::string man_page(const ProgramHelp& program, const std::vector<Spec>& settings,
                     const ManPage& page) {
  std::ostringstream out;
  // The empty quoted argument holds the place of the date, so that the name and version land in
  // the field after it.
  out << ".TH " << roff(upper(program.name)) << " " << page.section << " \"\" \"Brightvault "
      << roff(page.version) << "\"\n";
  out << ".SH NAME\n" << roff(program.name) << " \\- " << roff(program.summary) << "\n";
  out << ".SH SYNOPSIS\n";
  for (std::size_t i = 0; i < program.synopsis.size(); ++i) {
    if (i > 0) out << ".br\n";
    out << ".B " << roff(program.name) << "\n" << roff(program.synopsis[i]) << "\n";
  }
  out << ".SH DESCRIPTION\n";
  man_paragraphs(out, program.description);
  out << ".SH OPTIONS\n";
  man_options(out, program.options);
  if (!program.commands.empty()) out << ".SH COMMANDS\n";
  for (const auto& command : program.commands) {
    out << ".SS " << roff(command.name) << "\n"
        << ".B " << roff(program.name + " " + command.name) << "\n"
        << roff(command.synopsis.front()) << "\n.PP\n";
    // Summaries are stored without a full stop, so "run a thing" becomes the sentence "run a
    // thing." It is the first paragraph, which is why each description paragraph below is preceded
    // by .PP.
    man_paragraphs(out, {command.summary + "."});
    for (const auto& paragraph : command.description) out << ".PP\n" << roff(paragraph) << "\n";
    man_options(out, command.options);
  }
  out << ".SH SETTINGS\n"
      << "Each setting is given in the JSON file of \\fB\\-\\-config\\fR or with \\fB\\-\\-set\\fR "
         "\\fIKEY\\fR=\\fIVALUE\\fR.\n";
  for (const auto& spec : settings) {
    // The default goes through shown_value, which keeps a secret's default out of the page.
    man_entry(out,
              "\\fB" + roff(spec.key) + "\\fR (" + roff(std::string(type_name(spec.type))) +
                  ", default " + roff(shown_value(spec, spec.default_value)) + ")",
              spec.help);
  }
  for (const auto& section : page.extra) {
    out << ".SH " << roff(upper(section.heading)) << "\n";
    man_paragraphs(out, section.paragraphs);
    for (const auto& [term, text] : section.entries)
      man_entry(out, "\\fB" + roff(term) + "\\fR", text);
  }
  return out.str();
}

}  // namespace bv::config
