// The report's three forms: text for a person, JSON with every figure, and plots by gnuplot.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "src/par/gnuplot.h"
#include "src/par/par_report.h"

namespace bv::game::par {
namespace {

using nlohmann::json;

// Each entry of the distribution is a [win, chance] pair, in rising order of win because `counts`
// is an ordered map. The division by `stops` happens only inside the loop, so a law without counts
// gives an empty array.
json law_json(const WinLaw& law) {
  json table = json::array();
  for (const auto& [win, n] : law.counts) table.push_back({win, double(n) / double(law.stops)});
  return {{"stops", law.stops},
          {"mean", law.mean},
          {"sd", law.sd},
          {"hit_rate", law.hit_rate},
          {"distribution", table}};
}

// The index into `chance` is the run length less 3, so the keys 3, 4 and 5 read entries 0, 1 and
// 2.
json trigger_json(const TriggerLaw& t) {
  return {{"by_oak", {{"3", t.chance[0]}, {"4", t.chance[1]}, {"5", t.chance[2]}}},
          {"per_game", t.per_game}};
}

// The index into `chance` is the amount won, and amounts that cannot occur are left out: chances
// {0.5, 0, 0.5} become [[0, 0.5], [2, 0.5]].
json paid_json(const PaidLaw& law) {
  json table = json::array();
  for (size_t v = 0; v < law.chance.size(); ++v)
    if (law.chance[v] > 0) table.push_back({v, law.chance[v]});
  return table;
}

// Nests the values by feature name and then by trigger length; `o` runs from 0 to 2 and is written
// as the key "3" to "5". The difference is what best play gains over fast auto-play.
json features_json(const FeatureReport& f) {
  json by_feature = json::object();
  for (size_t k = 0; k < 3; ++k) {
    json by_oak = json::object();
    for (size_t o = 0; o < 3; ++o) {
      const FeatureValue& v = f.value[k][o];
      by_oak[std::to_string(o + 3)] = {{"fast_auto", v.fast},
                                       {"best", v.best},
                                       {"difference", v.best - v.fast},
                                       {"fast_auto_distribution", paid_json(v.fast_law)}};
    }
    by_feature[FeatureReport::kNames[k]] = {{"share", f.share[k]}, {"by_oak", by_oak}};
  }
  json train = json::array();
  for (const auto& e : f.train.events)
    train.push_back({{"at", e.at}, {"cart", e.cart}, {"event", e.load ? "load" : "runs_off"}});
  return {{"units", "bets per line"},
          {"by_feature", by_feature},
          {"select_fast_auto_by_oak", f.fast_by_oak},
          {"select_best_by_oak", f.best_by_oak},
          {"fast_auto_per_game", f.fast_per_game},
          {"best_per_game", f.best_per_game},
          {"pickawin_best_thresholds_by_oak", f.pickawin_thresholds},
          {"jewel_train_timeline",
           {{"track_length", f.train.track_length}, {"speed", f.train.speed}, {"events", train}}}};
}

// JSON has no infinity, so the open top band's upper edge is written as null; a reader must take
// null as "no upper limit", not as a missing figure.
json bands_json(const ModeReport& m) {
  json out = json::array();
  for (const WinBand& b : m.bands)
    out.push_back({{"from_stakes", b.from},
                   {"to_stakes", std::isinf(b.to) ? json(nullptr) : json(b.to)},
                   {"probability", b.probability},
                   {"return", b.return_share},
                   {"at_least", b.at_least}});
  return out;
}

json funnel_json(const ModeReport& m) {
  json out = json::array();
  for (const FunnelPoint& f : m.funnel)
    out.push_back({{"games", f.games}, {"low_95", f.low}, {"high_95", f.high}});
  return out;
}

json combinations_json(const ParReport& r) {
  json out = json::array();
  for (const Combination& c : r.combinations) {
    json by_mode = json::array(), share = json::array();
    for (const auto& m : r.modes) {
      by_mode.push_back(c.probability * c.pays * m.line_weight);
      // Dividing by the mode's whole line return turns the same product into a fraction of it, so
      // that return must not be zero.
      share.push_back(c.probability * c.pays * m.line_weight / m.line_return);
    }
    out.push_back({{"row", c.row},
                   {"length", c.length},
                   {"symbol", symbol_name(c.symbol)},
                   {"pays", c.pays},
                   {"hits", c.hits},
                   {"wild_hits", c.wild_hits},
                   {"probability", c.probability},
                   {"return_by_mode", by_mode},
                   {"share_of_line_return_by_mode", share}});
  }
  return out;
}

// Keyed by symbol, so the JSON lists the strips in the sorted order of the names rather than in
// the report's order, and a symbol named twice would keep only its last counts.
json strips_json(const ParReport& r) {
  json out = json::object();
  for (const StripCount& s : r.strips) out[s.symbol] = s.per_reel;
  return out;
}

// Takes a fraction, not a percentage: 0.9512 becomes "95.1200 %".
std::string percent(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f %%", x * 100);
  return buf;
}

// The format must consume exactly one double; integers passed as `x` are converted first, which is
// why counts are printed with formats such as "%8.0f". It may carry text of its own, as "%.0fx"
// does, and a result over 31 characters is cut, not overrun.
std::string number(double x, const char* format = "%.6g") {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, x);
  return buf;
}

// Gives only the number of distinct wins; the distribution itself goes into the JSON.
void law_text(std::ostringstream& out, const char* name, const WinLaw& law) {
  out << "  " << name << ": mean " << number(law.mean) << ", sd " << number(law.sd) << ", hit rate "
      << percent(law.hit_rate) << " (" << law.counts.size() << " distinct wins over " << law.stops
      << " stops)\n";
}

// `trigger` must be the feature select's law, not the top game's: its chance per game is inverted
// into "one select in N games", so 0.01 prints as 100.0.
void features_text(std::ostringstream& out, const FeatureReport& f, const TriggerLaw& trigger) {
  out << "\nFeatures (bets per line won; fast auto-play, best play, the difference)\n";
  for (size_t k = 0; k < 3; ++k) {
    out << "  " << FeatureReport::kNames[k] << " (" << percent(f.share[k]) << " of the selects):";
    for (size_t o = 0; o < 3; ++o) {
      const FeatureValue& v = f.value[k][o];
      // Entry `o` stands for a trigger of o + 3 symbols, and the semicolon goes before every
      // length but the first.
      out << (o ? ";" : "") << ' ' << o + 3 << ": " << number(v.fast, "%.4f") << ", "
          << number(v.best, "%.4f") << ", +" << number(v.best - v.fast, "%.4f");
    }
    out << '\n';
  }
  out << "  a feature select:";
  for (size_t o = 0; o < 3; ++o)
    out << (o ? ";" : "") << ' ' << o + 3 << ": " << number(f.fast_by_oak[o], "%.4f") << ", "
        << number(f.best_by_oak[o], "%.4f");
  out << "\n  per game: fast auto-play " << number(f.fast_per_game) << ", best play "
      << number(f.best_per_game) << " (one select in " << number(1 / trigger.per_game, "%.1f")
      << " games)\n";
  // The rules of fast auto-play are fixed text here, not read from the report, so a change to how
  // that play is valued has to be repeated in these words.
  out << "  fast auto-play takes pick-a-win's first tray, the first knockout award of 250 or more, "
         "and stops the jewel train once three carts are loaded\n";
  out << "  best play takes a pick-a-win tray worth at least what the trays left are worth:";
  for (size_t o = 0; o < 3; ++o) {
    out << (o ? ";" : "") << ' ' << o + 3 << ":";
    const auto& t = f.pickawin_thresholds[o];
    // Prints the thresholds from the last to the first. Testing before the decrement lets the
    // unsigned index stop at 0 without wrapping, and an empty list prints nothing.
    for (size_t k = t.size(); k-- > 0;) out << ' ' << number(t[k], "%.2f");
  }
  out << "\n  jewel train: a track of " << number(f.train.track_length, "%.3f") << " units at "
      << number(f.train.speed, "%.2f") << " a second; the carts load and run off at";
  // Time, sign and cart are run together: "1.25+3" means that cart 3 loads at 1.25 seconds.
  for (const auto& e : f.train.events)
    out << ' ' << number(e.at, "%.2f") << (e.load ? "+" : "-") << e.cart;
  out << " s (+ load, - runs off; continuous time, frames left out); best play sees every cart's "
         "gems and presses when they are worth at least riding on\n";
}

void strips_text(std::ostringstream& out, const ParReport& r) {
  out << "\nStrips (symbols on each reel; reel 6 is the sixth reel)\n  " << std::string(9, ' ');
  // "  reel 1" is eight characters wide, the same as the "%8.0f" of the counts below it; change
  // the two together.
  for (int reel = 1; reel <= BaseData::MAXGAMEREELS_COUNT; ++reel) out << "  reel " << reel;
  out << "\n";
  for (const StripCount& s : r.strips) {
    // A symbol name may have nine characters at most: the padding is an unsigned subtraction,
    // which would wrap to a huge length for a longer name.
    out << "  " << s.symbol << std::string(9 - s.symbol.size(), ' ');
    for (int32_t n : s.per_reel) out << number(n, "%8.0f");
    out << "\n";
  }
}

// Prints one row per combination and adds up each mode's column as it goes, so the last row is the
// line return rebuilt from its parts.
void combinations_text(std::ostringstream& out, const ParReport& r) {
  out << "\nPaying combinations of one line (hits in a cycle of " << r.cycle
      << " stops; return per unit staked by mode)\n";
  out << "  row  combination    pays        hits   with wild    probability";
  // Both headings are 14 characters wide, as is each figure under them: 12 for the number and 2
  // for the blank and the percent sign.
  for (const auto& m : r.modes) out << (m.lines_mode == 0 ? "  twenty lines" : "    sixth reel");
  out << "\n";
  std::vector<double> sum(r.modes.size(), 0.0);
  for (const Combination& c : r.combinations) {
    // The name, such as "5 " and the symbol, is padded to 13 characters and must not be longer,
    // since the pad length is unsigned.
    const std::string name = std::to_string(c.length) + " " + symbol_name(c.symbol);
    out << number(c.row, "  %3.0f") << "  " << name << std::string(13 - name.size(), ' ')
        << number(c.pays, "%6.0f") << number(double(c.hits), "%12.0f")
        << number(double(c.wild_hits), "%12.0f") << number(c.probability, "%15.6e");
    for (size_t k = 0; k < r.modes.size(); ++k) {
      const double share = c.probability * c.pays * r.modes[k].line_weight;
      // Adds the unrounded value, so the total can differ in its last digit from the sum of the
      // printed figures.
      sum[k] += share;
      out << number(share * 100, "%12.4f %%");
    }
    out << "\n";
  }
  // These 65 characters match the columns that stand before the modes: 5 for the row, 2 + 13 for
  // the name, 6 for the pay, 12 and 12 for the hits and 15 for the probability.
  out << "  all" << std::string(60, ' ');
  for (double s : sum) out << number(s * 100, "%12.4f %%");
  out << "  (the line return)\n";
}

// The order of the tests matters: a band that ends at 0 also starts below 1, so it has to be
// caught before "under 1x", and the open band before its infinite edge is printed. A band from 5
// to 10 reads "5x to 10x". Edges are printed without decimals, so a fractional one would be
// rounded.
std::string band_name(const WinBand& b) {
  if (b.to == 0) return "no win";
  if (b.from < 1) return "under 1x";
  if (std::isinf(b.to)) return number(b.from, "%.0fx or more");
  return number(b.from, "%.0fx") + " to " + number(b.to, "%.0fx");
}

// Adds the player-facing figures of one mode to the text: hit rates, spread, pots, win bands and
// funnel. `r` is needed only for the share paid to the pots, which belongs to the whole report.
void mode_sheet_text(std::ostringstream& out, const ModeReport& m, const ParReport& r) {
  out << "  hit rate: a line pays " << percent(m.line_hit_rate)
      << ", a line pays or a bonus starts " << percent(m.hit_rate) << "\n";
  out << "  sigma " << number(m.game_sd, "%.4g") << " stakes a game, volatility index (90 %) "
      << number(m.volatility_index, "%.4g") << "\n";
  // The pots' total is the single share times their number, the same amount that add_returns puts
  // on top of both returns: with a share of 0.01 each, the return rises by kPots times one
  // percent.
  out << "  the pots' share of every stake: " << kPots << " x " << percent(r.pot_share) << " = "
      << percent(kPots * r.pot_share) << "; with it " << percent(m.return_with_pots)
      << ", best play " << percent(m.best_return_with_pots) << "\n";
  out << "  win bands of a game's line pay (multiples of the stake): band, probability, return, "
         "chance of at least its lower edge\n";
  // The name is padded to 14 characters, so band_name must not give a longer one.
  for (const WinBand& b : m.bands)
    out << "    " << band_name(b) << std::string(14 - band_name(b).size(), ' ')
        << number(b.probability, "%13.6e") << "  " << percent(b.return_share) << "  "
        << number(b.at_least, "%.6e") << "\n";
  out << "  the return after N games, 95 % of the time:";
  // The number of games is printed as a power of ten, and the limits are fractions turned into
  // percent: 1000000 games with 0.931 and 0.962 read "1e+06: 93.10-96.20 %;".
  for (const FunnelPoint& f : m.funnel)
    out << ' ' << number(f.games, "%.0e") << ": " << number(f.low * 100, "%.2f") << "-"
        << number(f.high * 100, "%.2f") << " %;";
  out << "\n";
  // An empty warning means there is nothing to say and prints no line, while the JSON keeps its
  // field with the empty text.
  if (const std::string w = return_warning(m); !w.empty()) out << "  " << w << "\n";
}

}  // namespace

// Builds the modes first and then one object around them. The JSON type sorts its keys, so the
// order in which fields are added here does not show in the output, but the arrays keep theirs.
std::string report_json(const ParReport& r) {
  json modes = json::array();
  for (const auto& m : r.modes) {
    json mode = {
        {"lines_mode", m.lines_mode},
        {"stake_units", m.stake_units},
        {"lines", law_json(m.lines)},
        {"line_return", m.line_return},
        {"return_with_free_games", m.return_with_free_games},
        {"return_with_features", m.return_with_features},
        {"return_with_features_and_free_games", m.return_with_features_and_free_games},
        {"best_return_with_features", m.best_return_with_features},
        {"best_return_with_features_and_free_games", m.best_return_with_features_and_free_games},
        {"games_for_tenth_percent_at_95", m.games_for_tenth_percent}};
    mode["game_sd"] = m.game_sd;
    mode["games_for_tenth_percent_at_95_whole_game"] = m.games_for_tenth_percent_whole_game;
    mode["volatility_index_90"] = m.volatility_index;
    mode["line_hit_rate"] = m.line_hit_rate;
    mode["hit_rate"] = m.hit_rate;
    mode["line_weight"] = m.line_weight;
    mode["win_bands"] = bands_json(m);
    mode["funnel"] = funnel_json(m);
    mode["return_with_pots"] = m.return_with_pots;
    mode["best_return_with_pots"] = m.best_return_with_pots;
    mode["warning"] = return_warning(m);
    if (m.lines_mode == 1) {
      mode["line1"] = law_json(m.line1);
      mode["multiplier"] = {{"gc_chance", m.multiplier.gc_chance},
                            {"mean_seed", m.multiplier.mean_seed},
                            {"mean_multiplier", m.multiplier.mean_multiplier},
                            {"line1_value", m.multiplier.line1_value}};
    }
    modes.push_back(mode);
  }
  const json out = {{"variant", r.variant},
                    {"variant_summary", r.summary},
                    {"changes_from_default", r.changes},
                    {"cycle", r.cycle},
                    {"combinations", combinations_json(r)},
                    {"strips", strips_json(r)},
                    {"gc_seeds", r.seeds},
                    {"pot_share_each", r.pot_share},
                    {"pots", kPots},
                    {"one_line", law_json(r.one_line)},
                    {"top_game", trigger_json(r.top_game)},
                    {"free_games_by_oak", r.free_games_by_oak},
                    {"free_games_per_game", r.free_games_per_game},
                    {"feature", trigger_json(r.feature)},
                    {"modes", modes},
                    {"features", features_json(r.features)},
                    {"seconds", r.seconds},
                    {"threads", r.threads},
                    {"windows_per_second_per_core", r.windows_per_second_per_core}};
  // One blank of indentation per level, and a final newline so that the file ends as a text file
  // should.
  return out.dump(1) + "\n";
}

std::string report_text(const ParReport& r) {
  std::ostringstream out;
  out << "Brightvault: the exact report of the machine (every reel stop enumerated)\n\n";
  out << "Variant " << r.variant << ": " << r.summary << "\n";
  for (const auto& c : r.changes) out << "  " << c << "\n";
  strips_text(out, r);
  combinations_text(out, r);
  out << "\n";
  out << "One line\n";
  law_text(out, "line 1", r.one_line);
  out << "\nTriggers (leading symbols from reel 1)\n";
  // Both triggers go through the same code; the chance per game is inverted, so 0.004 prints as
  // one in 250.0 games.
  for (const auto& [name, t] :
       {std::pair{"top game", r.top_game}, std::pair{"feature", r.feature}}) {
    out << "  " << name << ": 3 " << percent(t.chance[0]) << ", 4 " << percent(t.chance[1])
        << ", 5 " << percent(t.chance[2]) << "; one in " << number(1 / t.per_game, "%.1f")
        << " games\n";
  }
  out << "  free games per top game: 3 " << number(r.free_games_by_oak[0]) << ", 4 "
      << number(r.free_games_by_oak[1]) << ", 5 " << number(r.free_games_by_oak[2]) << "; per game "
      << number(r.free_games_per_game) << "\n";
  features_text(out, r.features, r.feature);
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
    out << "  with the features, fast auto-play " << percent(m.return_with_features)
        << ", with free games too " << percent(m.return_with_features_and_free_games)
        << " (what `brightvault sim` plays)\n";
    out << "  with the features, best play " << percent(m.best_return_with_features)
        << ", with free games too " << percent(m.best_return_with_features_and_free_games) << "\n";
    out << "  games a simulation needs for +-0.1 % at 95 % (line wins): "
        << number(m.games_for_tenth_percent, "%.3g") << "\n";
    // The number of games is (1.959964 * sd / 0.001) squared, the sd in stakes: a spread of 10
    // stakes gives about 3.84e+08 games, and twice the spread needs four times as many.
    out << "  the whole game as `brightvault sim` plays it: a game's return spreads "
        << number(m.game_sd, "%.4g") << " stakes, so it needs "
        << number(m.games_for_tenth_percent_whole_game, "%.3g") << " games\n";
    mode_sheet_text(out, m, r);
  }
  out << "\nNot in the return: the gamble (fast auto-play collects every win, and each of its "
         "picks "
         "pays back its stake on average) and the pots (won only when the pot server grants one, "
         "never in fast auto-play)\n";
  out << "\nComputed in " << number(r.seconds, "%.3f") << " s on " << r.threads
      << " threads: " << number(r.windows_per_second_per_core, "%.3g")
      << " reel windows a second a core\n";
  return out.str();
}

// Writes the data files, then the gnuplot script that names them, and runs gnuplot last, since it
// reads them all. The result is an error text, and the caller takes an empty one as success.
std::string write_plots(const ParReport& r, const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A directory that already exists is no error here, and a failure arrives in `ec` rather than as
  // an exception, so it can be returned as text.
  fs::create_directories(dir, ec);
  if (ec) return "cannot make " + dir + ": " + ec.message();
  const fs::path d(dir);
  for (const auto& m : r.modes)
    write_at_least(m, d / ("win_law_mode" + std::to_string(m.lines_mode) + ".dat"));
  {
    // The enclosing block ends the stream's life, which flushes and closes the file before gnuplot
    // opens it; the block for the feature values does the same.
    std::ofstream bars(d / "return_by_component.dat");
    for (const auto& m : r.modes) {
      const double lines = m.lines.mean / m.stake_units * 100;
      const double line1 = m.multiplier.line1_value / m.stake_units * 100;
      // Each part is the step from one return to the next, so the stacked bar ends at the best
      // return. Line wins of 70 % followed by returns of 85, 94 and 96 % give steps of 15, 9 and
      // 2.
      const double features = (m.return_with_features - m.line_return) * 100;
      const double free = (m.return_with_features_and_free_games - m.return_with_features) * 100;
      const double best =
          (m.best_return_with_features_and_free_games - m.return_with_features_and_free_games) *
          100;
      // The quotes keep "mode 0" together as column 1; the five figures are columns 2 to 6, the
      // numbers that the plot command uses.
      bars << "\"mode " << m.lines_mode << "\" " << lines << ' ' << line1 << ' ' << features << ' '
           << free << ' ' << best << '\n';
    }
  }
  {
    std::ofstream values(d / "feature_values.dat");
    // One row for each feature and trigger length, nine in all, with fast auto-play in column 2
    // and best play in column 3.
    for (size_t k = 0; k < 3; ++k)
      for (size_t o = 0; o < 3; ++o)
        values << '"' << FeatureReport::kNames[k] << ' ' << o + 3 << "\" "
               << r.features.value[k][o].fast << ' ' << r.features.value[k][o].best << '\n';
  }
  std::ofstream script(d / "plots.gp");
  script << "set terminal pngcairo size 900,600\n"
            "set output '"
         << (d / "win_law.png").string() << "'\n"
         << at_least_plot_commands("The line pay of one game: the chance of x stakes or more")
         << "plot '" << (d / "win_law_mode0.dat").string()
         << "' with steps lw 2 lc rgb '#1f5fbf' title 'twenty lines'";
  if (r.modes.size() > 1)
    script << ", '" << (d / "win_law_mode1.dat").string()
           << "' with steps lw 3 lc rgb '#d0402a' title 'sixth reel (line 1 multiplied)'";
  // Gnuplot keeps its settings from one plot to the next, so the log scale, the y format and the x
  // range are reset before the bars are drawn. The y range from 0 also stays in force for the
  // feature plot after it.
  script
      << "\nunset logscale\nset format y '%g'\nset autoscale x\nset output '"
      << (d / "return_by_component.png").string()
      << "'\n"
         "set title 'Return by component (% of stake)'\nset style data histograms\n"
         "set style histogram rowstacked\nset style fill solid 0.8 border -1\nset boxwidth 0.6\n"
         "set ylabel '% of stake'\nset xlabel ''\nset yrange [0:*]\nset key outside\n"
         "plot '"
      << (d / "return_by_component.dat").string()
      << "' using 2:xtic(1) title 'lines', '' using 3 title 'line 1 with multiplier', '' using 4 "
         "title 'features (fast auto-play)', '' using 5 title 'free games', '' using 6 title "
         "'best play of the features, more'\n"
      << "set output '" << (d / "feature_values.png").string()
      << "'\nset title 'Each feature by trigger length (bets per line won)'\n"
         "set style histogram clustered gap 1\nset xtics rotate by -30\nset ylabel 'bets per "
         "line'\nplot '"
      << (d / "feature_values.dat").string()
      << "' using 2:xtic(1) title 'fast auto-play', '' using 3 title 'best play'\n";
  // The stream is still in scope when gnuplot starts, so it has to be closed by hand, or the end
  // of the script could still sit in its buffer.
  script.close();
  return run_gnuplot((d / "plots.gp").string());
}

}  // namespace bv::game::par
