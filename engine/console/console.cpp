/*
 * Reads script lines, runs the command named by the first word of each, and prints failures as
 * JSON error lines. run_lines feeds run_line, which hands the words to dispatch; a returned text
 * or a caught exception goes to report, whose count decides the exit code of run. Once quit has
 * set finished_, later lines do nothing.
 */
#include "engine/console/console.h"

#include <cmath>
#include <exception>
#include <istream>
#include <ostream>

#include "engine/console/command_text.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/text/text_encoding.h"

namespace bv {

namespace {

// std::getline, but the line keeps only its first kMaxLineBytes + 1 bytes (the rest is read and
// dropped), so an endless line costs no memory.
bool read_line(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  // c is an int so that a 0xFF byte stays distinct from end of file.
  for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') return true;
    // The one byte kept beyond the limit lets run_lines tell a line of 4096 bytes, which runs,
    // from a longer one, which does not.
    if (line.size() <= Console::kMaxLineBytes) line.push_back(static_cast<char>(c));
  }
  in.setstate(std::ios::eofbit);
  // A last line without a newline still counts; the result is false only when nothing was left to
  // read.
  return any;
}

}  // namespace

Console::Console(std::ostream& out) : out_(out) {
  add_builtins();
}

void Console::add_command(std::string name, Command command) {
  commands_[std::move(name)] = std::move(command);
}

void Console::add_state(std::string name, StateField field) {
  for (auto& [existing, fn] : fields_) {
    if (existing == name) {
      fn = std::move(field);
      return;
    }
  }
  fields_.emplace_back(std::move(name), std::move(field));
}

void Console::run_line(std::string_view line) {
  // Counted before the early returns, so blank and comment lines keep the reported numbers in step
  // with the script.
  ++line_number_;
  if (finished_) return;
  const auto words = split_words(line);
  if (words.empty()) return;
  std::string error;
  try {
    error = dispatch(words);
  } catch (const std::exception& e) {
    // An exception skips the prefix that dispatch adds, so the command name is added here.
    error = words.front() + ": " + e.what();
  }
  if (!error.empty()) report(error);
  // The game may ask to quit from inside any command (a pause, a press, a frame).
  if (!finished_ && Platform::get().quit_requested()) quit();
}

void Console::report(const std::string& error) {
  ++errors_;
  print({{"error", error}, {"line", line_number_}});
}

std::string Console::dispatch(const std::vector<std::string>& words) {
  const auto it = commands_.find(words.front());
  if (it == commands_.end())
    return "unknown command " + text::quoted_prefix(words.front()) + " (try help)";
  const std::string error = it->second(Args(words.begin() + 1, words.end()));
  return error.empty() ? error : words.front() + ": " + error;
}

void Console::run_lines(std::istream& in) {
  std::string line;
  while (!finished_ && read_line(in, line)) {
    if (line.size() <= kMaxLineBytes) {
      run_line(line);
      continue;
    }
    // run_line is not called for this line, so the number is raised here, before report prints it.
    ++line_number_;
    report("line longer than " + std::to_string(kMaxLineBytes) +
           " bytes, not run: " + text::quoted_prefix(line));
  }
}

int Console::run(std::istream& in) {
  run_lines(in);
  // Does nothing if the script has already quit.
  quit();
  return errors_ == 0 ? 0 : 1;
}

void Console::step_frames(int64_t n) {
  // The request is tested before each step, so a frame that asks to quit is finished and is the
  // last.
  for (int64_t i = 0; i < n && !Platform::get().quit_requested(); ++i) World::step_fixed();
}

nlohmann::ordered_json Console::state() const {
  nlohmann::ordered_json s;
  s["scene"] = World::scene_name();
  s["frame"] = Time::frame_count();
  // To the microsecond, so sums of 1/60 s steps print as the times a script expects.
  s["time"] = std::round(Time::time() * 1e6) / 1e6;
  for (const auto& [name, field] : fields_) s[name] = field();
  return s;
}

void Console::print(const nlohmann::ordered_json& line) {
  // Bytes that are not UTF-8 are replaced, because dump would otherwise throw, and report calls
  // this outside the try block of run_line.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
}

void Console::quit() {
  if (finished_) return;
  // Set before the call, so a quit reached again from inside it returns at once.
  finished_ = true;
  World::application_quit();
}

std::string Console::expect_args(const Args& args, size_t count, std::string_view usage) {
  if (args.size() == count) return {};
  return "expected " + std::to_string(count) + (count == 1 ? " argument" : " arguments") + " (" +
         std::string(usage) + "), got " + std::to_string(args.size());
}

}  // namespace bv
