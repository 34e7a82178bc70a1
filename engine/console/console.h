#pragma once
// The headless console: runs script lines (from a file or standard input) against the live
// world, as a player and a clock would. Time moves only when a line says so, in fixed 1/60 s
// frames. Every output line is one JSON object on the output stream: `state` prints the
// world's state; a line that fails prints {"error": "...", "line": N} and the script goes on.
//
// Built-in commands: frames N, seconds S, press NAME, release NAME, tap NAME, touch X Y,
// untouch, pause, resume, state, help, quit. The game adds its own with add_command and its
// state fields with add_state.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bv {

class Console {
 public:
  using Args = std::vector<std::string>;
  // Runs a command with the words after its name; returns the error text, empty on success.
  using Command = std::function<std::string(const Args& args)>;
  using StateField = std::function<nlohmann::json()>;

  explicit Console(std::ostream& out);

  // Adds a command, or replaces the one of that name (built-ins included).
  void add_command(std::string name, Command command);
  // Adds a field to the `state` line, or replaces the one of that name. Fields print after
  // "scene", "frame" and "time", in the order they were first added.
  void add_state(std::string name, StateField field);

  // Runs one line; blank lines and comments do nothing, and so does every line once the
  // script has quit. Lines are numbered from 1 in the order they are given.
  void run_line(std::string_view line);
  // Runs every line of `in` until it ends or the script quits. A line longer than
  // kMaxLineBytes is not kept: it is an error (quoting its start) and the script goes on.
  void run_lines(std::istream& in);
  // run_lines, then ends the application (World::application_quit). Returns 0 when no line
  // failed, else 1.
  int run(std::istream& in);
  static constexpr size_t kMaxLineBytes = 4096;

  // Advances `n` fixed frames; stops early once the application asks to quit.
  void step_frames(int64_t n);
  nlohmann::ordered_json state() const;
  // Writes one JSON line; for commands that print.
  void print(const nlohmann::ordered_json& line);

  // The script has quit (a `quit` line or the application asking to quit).
  bool finished() const { return finished_; }
  int error_count() const { return errors_; }

  // The words "press NAME" etc. take: the error text for a wrong number of arguments.
  static std::string expect_args(const Args& args, size_t count, std::string_view usage);

 private:
  void add_builtins();
  void report(const std::string& error);
  std::string dispatch(const std::vector<std::string>& words);
  void quit();

  std::ostream& out_;
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<std::pair<std::string, StateField>> fields_;
  int64_t line_number_ = 0;
  int errors_ = 0;
  bool finished_ = false;
};

}  // namespace bv
