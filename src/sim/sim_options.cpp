/*
 * Turns the simulator's arguments into SimOptions. Mistakes are gathered in errors instead of
 * ending the parse, so a caller can print them together, and must look there first because a
 * rejected value may still have been stored. Defaults and the rule between --jobs and --print come
 * after the loop, once the arguments have been read.
 */
#include <charconv>
#include <string_view>

#include "src/rules/math_variant.h"
#include "src/sim/sim.h"

namespace bv::game {
namespace {

template <class T>
bool parse_whole(std::string_view text, T& out) {
  // from_chars is content with a leading number, so the end is compared too: "12x" yields 12 but
  // stops at the x and is refused.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

constexpr int kMaxJobs = 1024;
constexpr int64_t kDefaultGames = 1000;

}  // namespace

SimOptions parse_sim_options(int argc, const char* const* argv) {
  SimOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    const auto need = [&](auto& out, auto check, const char* what) {
      // The order matters: a missing value is caught before it is read as text, and the range is
      // tested once the parse has succeeded.
      if (!value || !parse_whole(value, out) || !check(out)) {
        o.errors.push_back(std::string(arg) + " needs " + what);
      }
      // Steps over the value even when it was bad, so it is not reported again as an unknown
      // argument.
      ++i;
    };
    if (arg == "--games") {
      int64_t games = 0;
      need(
          games, [](int64_t v) { return v >= 0; }, "a number of games");
      o.games = games;
    } else if (arg == "--jobs") {
      need(
          o.jobs, [](int v) { return v >= 1 && v <= kMaxJobs; }, "a number of jobs from 1 to 1024");
    } else if (arg == "--precision") {
      double precision = 0;
      // Written as two comparisons that must hold, this also refuses "nan", which from_chars
      // accepts.
      need(
          precision, [](double v) { return v > 0 && v < 1; },
          "the interval's half-width as a fraction of the stake, above 0 and below 1 (0.001)");
      o.precision = precision;
    } else if (arg == "--lines") {
      need(
          o.lines, [](int32_t v) { return v == 0 || v == 1; }, "0 or 1");
    } else if (arg == "--bet") {
      need(
          o.bet, [](int32_t v) { return v >= 0 && v <= 5; }, "a bet index from 0 to 5");
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      need(
          seed, [](uint64_t) { return true; }, "a whole number");
      o.seed = seed;
    } else if (arg == "--variant") {
      if (!value || !MathVariants::Find(value))
        o.errors.push_back("--variant needs one of " + MathVariants::Names());
      if (value) o.variant = value;
      ++i;
    } else if (arg == "--print") {
      if (!value) o.errors.push_back("--print needs a file name");
      if (value) o.print_file = value;
      ++i;
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else {
      o.errors.push_back("unknown argument " + std::string(arg));
    }
  }
  // With a precision alone games stays empty, and simulate_job then sets its own ceiling.
  if (!o.games && !o.precision) o.games = kDefaultGames;
  if (o.jobs > 1 && !o.print_file.empty()) o.errors.push_back("--print needs --jobs 1");
  return o;
}

}  // namespace bv::game
