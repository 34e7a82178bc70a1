// The report's three forms: text for a person, JSON with every figure, and plots by gnuplot.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "src/par/par_report.h"

extern char** environ;

namespace bv::game::par {
namespace {

using nlohmann::json;

json law_json(const WinLaw& law) {
  json table = json::array();
  for (const auto& [win, n] : law.counts) table.push_back({win, double(n) / double(law.stops)});
  return {{"stops", law.stops},
          {"mean", law.mean},
          {"sd", law.sd},
          {"hit_rate", law.hit_rate},
          {"distribution", table}};
}

json trigger_json(const TriggerLaw& t) {
  return {{"by_oak", {{"3", t.chance[0]}, {"4", t.chance[1]}, {"5", t.chance[2]}}},
          {"per_game", t.per_game}};
}

std::string percent(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f %%", x * 100);
  return buf;
}

std::string number(double x, const char* format = "%.6g") {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, x);
  return buf;
}

void law_text(std::ostringstream& out, const char* name, const WinLaw& law) {
  out << "  " << name << ": mean " << number(law.mean) << ", sd " << number(law.sd) << ", hit rate "
      << percent(law.hit_rate) << " (" << law.counts.size() << " distinct wins over " << law.stops
      << " stops)\n";
}

}  // namespace

std::string report_json(const ParReport& r) {
  json modes = json::array();
  for (const auto& m : r.modes) {
    json mode = {{"lines_mode", m.lines_mode},
                 {"stake_units", m.stake_units},
                 {"lines", law_json(m.lines)},
                 {"line_return", m.line_return},
                 {"return_with_free_games", m.return_with_free_games},
                 {"games_for_tenth_percent_at_95", m.games_for_tenth_percent}};
    if (m.lines_mode == 1) {
      mode["line1"] = law_json(m.line1);
      mode["multiplier"] = {{"gc_chance", m.multiplier.gc_chance},
                            {"mean_seed", m.multiplier.mean_seed},
                            {"mean_multiplier", m.multiplier.mean_multiplier},
                            {"line1_value", m.multiplier.line1_value}};
    }
    modes.push_back(mode);
  }
  const json out = {{"one_line", law_json(r.one_line)},
                    {"top_game", trigger_json(r.top_game)},
                    {"free_games_by_oak", r.free_games_by_oak},
                    {"free_games_per_game", r.free_games_per_game},
                    {"feature", trigger_json(r.feature)},
                    {"modes", modes},
                    {"features_value", nullptr},
                    {"seconds", r.seconds},
                    {"threads", r.threads},
                    {"windows_per_second_per_core", r.windows_per_second_per_core}};
  return out.dump(1) + "\n";
}

std::string report_text(const ParReport& r) {
  std::ostringstream out;
  out << "Brightvault: the exact report of the machine (every reel stop enumerated)\n\n";
  out << "One line\n";
  law_text(out, "line 1", r.one_line);
  out << "\nTriggers (leading symbols from reel 1)\n";
  for (const auto& [name, t] :
       {std::pair{"top game", r.top_game}, std::pair{"feature", r.feature}}) {
    out << "  " << name << ": 3 " << percent(t.chance[0]) << ", 4 " << percent(t.chance[1])
        << ", 5 " << percent(t.chance[2]) << "; one in " << number(1 / t.per_game, "%.1f")
        << " games\n";
  }
  out << "  free games per top game: 3 " << number(r.free_games_by_oak[0]) << ", 4 "
      << number(r.free_games_by_oak[1]) << ", 5 " << number(r.free_games_by_oak[2]) << "; per game "
      << number(r.free_games_per_game) << "\n";
  for (const auto& m : r.modes) {
    out << "\nMode " << m.lines_mode << (m.lines_mode == 0 ? " (twenty lines)" : " (sixth reel)")
        << ", stake " << m.stake_units << " units a bet\n";
    law_text(out, m.lines_mode == 0 ? "lines 1-20" : "lines 2-20", m.lines);
    if (m.lines_mode == 1) {
      law_text(out, "line 1", m.line1);
      out << "  GC in the middle row " << percent(m.multiplier.gc_chance) << ", mean seed "
          << number(m.multiplier.mean_seed) << ", mean multiplier applied "
          << number(m.multiplier.mean_multiplier) << ", line 1 pays "
          << number(m.multiplier.line1_value) << " a game\n";
    }
    out << "  return of the line wins " << percent(m.line_return) << ", with free games "
        << percent(m.return_with_free_games) << "\n";
    out << "  games a simulation needs for +-0.1 % at 95 % (line wins): "
        << number(m.games_for_tenth_percent, "%.3g") << "\n";
  }
  out << "\nThe features' value is not part of this report yet; `brightvault sim` plays them.\n";
  out << "\nComputed in " << number(r.seconds, "%.3f") << " s on " << r.threads
      << " threads: " << number(r.windows_per_second_per_core, "%.3g")
      << " reel windows a second a core\n";
  return out.str();
}

std::string write_plots(const ParReport& r, const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot make " + dir + ": " + ec.message();
  const fs::path d(dir);
  for (const auto& m : r.modes) {
    std::ofstream data(d / ("win_law_mode" + std::to_string(m.lines_mode) + ".dat"));
    for (const auto& [win, n] : m.lines.counts)
      if (win > 0) data << win << ' ' << double(n) / double(m.lines.stops) << '\n';
  }
  {
    std::ofstream bars(d / "return_by_component.dat");
    for (const auto& m : r.modes) {
      const double lines = m.lines.mean / m.stake_units * 100;
      const double line1 = m.multiplier.line1_value / m.stake_units * 100;
      const double free = (m.return_with_free_games - m.line_return) * 100;
      bars << "\"mode " << m.lines_mode << "\" " << lines << ' ' << line1 << ' ' << free << '\n';
    }
  }
  std::ofstream script(d / "plots.gp");
  script << "set terminal pngcairo size 900,600\n"
            "set output '"
         << (d / "win_law.png").string()
         << "'\n"
            "set title 'Line win of one spin (bet 1 a line): probability of each total'\n"
            "set logscale xy\nset xrange [8:*]\nset xlabel 'total win'\nset ylabel "
            "'probability'\nset grid\n"
            "plot '"
         << (d / "win_law_mode0.dat").string() << "' with impulses title 'twenty lines'";
  if (r.modes.size() > 1)
    script << ", '" << (d / "win_law_mode1.dat").string()
           << "' with points pt 7 ps 0.4 title 'sixth reel'";
  script
      << "\nunset logscale\nset output '" << (d / "return_by_component.png").string()
      << "'\n"
         "set title 'Return by component (% of stake)'\nset style data histograms\n"
         "set style histogram rowstacked\nset style fill solid 0.8 border -1\nset boxwidth 0.6\n"
         "set ylabel '% of stake'\nset xlabel ''\nset yrange [0:*]\n"
         "plot '"
      << (d / "return_by_component.dat").string()
      << "' using 2:xtic(1) title 'lines', '' using 3 title 'line 1 with multiplier', '' using 4 "
         "title 'free games'\n";
  script.close();
  // No shell: the folder's name is passed to gnuplot as it is.
  const std::string path = (d / "plots.gp").string();
  char* const argv[] = {const_cast<char*>("gnuplot"), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "gnuplot", nullptr, nullptr, argv, environ) != 0)
    return "cannot run gnuplot (install gnuplot-nox)";
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "gnuplot failed on " + path;
  return "";
}

}  // namespace bv::game::par
