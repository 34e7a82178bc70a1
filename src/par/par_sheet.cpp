// The PAR sheet: for every variant and mode one HTML page with its figures and three plots (the
// win bands, the chance of each line pay or more, the confidence funnel), and an index page.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/par/gnuplot.h"
#include "src/par/par_report.h"

namespace bv::game::par {
namespace {

namespace fs = std::filesystem;

// The format must take exactly one double. It may carry literal text as well, as in "%.0f&times;
// or more", and the result is cut at 63 characters.
std::string fmt(double x, const char* format) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, x);
  return buf;
}
// Takes a fraction, not a percentage: 0.9512 prints as "95.1200 %". Passing a figure already
// multiplied by 100 would print it a hundred times too large.
std::string pc(double x) {
  return fmt(x * 100, "%.4f %%");
}

// Mode 0 is the twenty lines and any other value counts as the sixth reel. plot_script puts this
// name inside single-quoted gnuplot strings, so it must hold no single quote.
std::string mode_name(const ModeReport& m) {
  return m.lines_mode == 0 ? "twenty lines" : "sixth reel";
}
// The one source of a page's file names: write_sheet, the index links, the image tags and
// plot_script all build on this stem, so they agree. Variant and mode together must be unique
// among the reports, or a later page replaces an earlier one. The variant's name must also be fit
// for a file name, a link and a quoted gnuplot string.
std::string page_stem(const ParReport& r, const ModeReport& m) {
  return r.variant + (m.lines_mode == 0 ? "-twenty-lines" : "-sixth-reel");
}

// The order of the tests matters. The no-win band is known by its `to` of 0, which add_bands sets,
// and its `from` is 0 too, so it must be caught before the "under 1" test. The open top band is
// caught before `to` would be printed as a number. A band from 2 to 5 reads "2&times; to
// 5&times;".
std::string band_label(const WinBand& b) {
  if (b.to == 0) return "no win";
  if (b.from < 1) return "under 1&times;";
  if (std::isinf(b.to)) return fmt(b.from, "%.0f&times; or more");
  return fmt(b.from, "%.0f") + "&times; to " + fmt(b.to, "%.0f") + "&times;";
}

// <tr><td>…</td>…</tr> of the cells given.
std::string row(std::initializer_list<std::string> cells, const char* tag = "td") {
  // Cells go in as they are, so callers can pass markup and entities such as <b> or &times;; plain
  // text with a < or & in it has to be escaped by the caller.
  std::string out = "<tr>";
  for (const auto& c : cells) out += std::string("<") + tag + ">" + c + "</" + tag + ">";
  return out + "</tr>\n";
}

// The headline figures come ready from the ModeReport; nothing is worked out here but their
// formatting. Returns and hit rates are fractions and go through pc, while the spread and the
// volatility index are in stakes and go through fmt.
void summary_section(std::ostringstream& h, const ModeReport& m) {
  // An empty string means the mode returns less than 100 %, and then no warning paragraph is
  // written.
  if (const std::string w = return_warning(m); !w.empty())
    h << "<p class=\"warning\">" << w << "</p>\n";
  h << "<table>\n"
    << row({"return (fast auto-play: line wins, features, free games)",
            pc(m.return_with_features_and_free_games)})
    << row({"return with the best play of the features",
            pc(m.best_return_with_features_and_free_games)})
    << row({"with the pots' share of every stake too",
            pc(m.return_with_pots) + " (best play " + pc(m.best_return_with_pots) + ")"})
    << row({"hit rate: a line pays", pc(m.line_hit_rate)})
    << row({"hit rate: a line pays or a bonus starts", pc(m.hit_rate)})
    << row({"&sigma; of one game, in stakes", fmt(m.game_sd, "%.4f")})
    << row({"volatility index (90 %: 1.645 &sigma;)", fmt(m.volatility_index, "%.3f")})
    << row({"games for &plusmn;0.1 % at 95 %", fmt(m.games_for_tenth_percent_whole_game, "%.3g")})
    << row({"stake", std::to_string(m.stake_units) + " units a bet (" +
                         (m.lines_mode == 0 ? "twenty lines" : "lines 2-20 and line 1 multiplied") +
                         ")"})
    << "</table>\n";
}

// The components are differences of cumulative returns, so they add up to the total by
// construction: the line return, then what the features add to it, then what the free games add to
// both. The best-play row and the pots come after the total and are not part of it.
void components_section(std::ostringstream& h, const ParReport& r, const ModeReport& m) {
  // What the free games add on top of a game with features. With 0.90 without them and 0.95 with
  // them, the row shows 5 %.
  const double free = m.return_with_features_and_free_games - m.return_with_features;
  h << "<h2>Return by component</h2>\n<table>\n" << row({"component", "of every stake"}, "th");
  if (m.lines_mode == 0) {
    h << row({"line wins, twenty lines", pc(m.line_return)});
  } else {
    // Both figures are mean pays per game in units of the bet, so they are divided by the stake in
    // the same units to become shares of the stake. A mean of 10 units with a stake of 25 is 40 %.
    h << row({"line wins, lines 2-20", pc(m.lines.mean / m.stake_units)})
      << row({"line 1 with the GC multiplier", pc(m.multiplier.line1_value / m.stake_units)});
  }
  h << row({"features (fast auto-play)", pc(m.return_with_features - m.line_return)})
    << row({"free games won on the top game (they replay all of the above)", pc(free)})
    << row({"<b>total, as `brightvault sim` plays</b>",
            "<b>" + pc(m.return_with_features_and_free_games) + "</b>"})
    << row({"more with the best play of the features",
            pc(m.best_return_with_features_and_free_games - m.return_with_features_and_free_games)})
    << row({"the pots: " + std::to_string(kPots) + " &times; " + pc(r.pot_share) +
                " of every stake (the server's pot_share), paid back as pots are won",
            pc(kPots * r.pot_share)})
    << "</table>\n<p>Not in the return: the gamble (each pick pays back its stake on average; fast "
       "auto-play collects every win) and the pots' seeds.</p>\n";
}

// The combinations belong to the report and are the same for both modes; what differs between the
// modes is line_weight, which turns one line's figures into a share of the whole stake.
void combinations_section(std::ostringstream& h, const ParReport& r, const ModeReport& m) {
  h << "<h2>Paying combinations</h2>\n<p>One line; every line sees the same law. Hits in a cycle "
       "of "
    << r.cycle << " stops of the five main reels."
    << (m.lines_mode == 1 ? " Line 1 counts at its mean factor with the multiplier." : "")
    << "</p>\n<table>\n"
    << row({"row", "combination", "pays", "hits per cycle", "with a wild", "probability",
            "return, of every stake", "share of the line return"},
           "th");
  // Summed from the rows and printed beside the mode's own line return in the last row, so a
  // reader can compare the two figures.
  double sum = 0;
  for (const Combination& c : r.combinations) {
    // A row of probability 0.001 that pays 100 gives 0.1 for a line; with twenty lines over twenty
    // stake units the weight is 1, so it returns 10 % of the stake.
    const double share = c.probability * c.pays * m.line_weight;
    sum += share;
    // The last cell divides by the line return, so that must be above 0 for the share to mean
    // anything.
    h << row({std::to_string(c.row), std::to_string(c.length) + " &times; " + symbol_name(c.symbol),
              std::to_string(c.pays), std::to_string(c.hits), std::to_string(c.wild_hits),
              fmt(c.probability, "%.6e"), pc(share), pc(share / m.line_return)});
  }
  h << row({"", "<b>all</b>", "", "", "", "",
            "<b>" + pc(sum) + "</b> (the line return " + pc(m.line_return) + ")"})
    << "</table>\n";
}

void strips_section(std::ostringstream& h, const ParReport& r) {
  h << "<h2>Reel strips</h2>\n<table>\n"
    << row({"symbol", "reel 1", "reel 2", "reel 3", "reel 4", "reel 5", "reel 6 (GC)"}, "th");
  // Starts at zero and gathers each column's sum. strip_counts counts each stop once, so the sums
  // are the strips' lengths.
  std::array<int32_t, BaseData::MAXGAMEREELS_COUNT> total{};
  for (const StripCount& s : r.strips) {
    h << "<tr><td>" << s.symbol << "</td>";
    // per_reel has one entry for each reel, the sixth last, and the header row above names six
    // reels in the same order; a change in the number of reels has to be made in both places.
    for (size_t k = 0; k < s.per_reel.size(); ++k) {
      h << "<td>" << s.per_reel[k] << "</td>";
      total[k] += s.per_reel[k];
    }
    h << "</tr>\n";
  }
  h << "<tr><td><b>positions</b></td>";
  for (int32_t n : total) h << "<td><b>" << n << "</b></td>";
  h << "</tr>\n</table>\n";
}

void bands_section(std::ostringstream& h, const ModeReport& m, const std::string& stem) {
  h << "<h2>Win bands</h2>\n<p>A game's line pay in multiples of its total stake"
    << (m.lines_mode == 1 ? ", line 1 times the multiplier at its long-run law" : "")
    << "; features and free games apart.</p>\n<table>\n"
    << row({"band", "probability", "one game in", "share of the stake", "chance of at least"},
           "th");
  // The bands come in rising order from add_bands, the no-win band first. A band nothing falls in
  // has probability 0 and reads "never" in place of a division by zero; a probability of 0.02
  // reads one game in 50.0.
  for (const WinBand& b : m.bands)
    h << row({band_label(b), fmt(b.probability, "%.6e"),
              b.probability > 0 ? fmt(1 / b.probability, "%.1f") : "never", pc(b.return_share),
              fmt(b.at_least, "%.6e")});
  // These image names must match the outputs that plot_script sets. They are relative, so the
  // pages and their plots have to stay in the same directory.
  h << "</table>\n<p><img src=\"" << stem << "-bands.png\" alt=\"win bands\"> <img src=\"" << stem
    << "-at-least.png\" alt=\"the chance of each line pay or more\"></p>\n";
}

void funnel_section(std::ostringstream& h, const ModeReport& m, const std::string& stem) {
  h << "<h2>Confidence funnel</h2>\n<p>The return a player or an operator sees after N games falls "
       "in this range 95 % of the time (&plusmn;1.96 &sigma; / &radic;N).</p>\n<table>\n"
    << row({"games", "low", "high"}, "th");
  // The game counts print as powers of ten, 1000 as "1e+03". The low end has already been held at
  // 0 by add_funnel.
  for (const FunnelPoint& f : m.funnel) h << row({fmt(f.games, "%.0e"), pc(f.low), pc(f.high)});
  h << "</table>\n<p><img src=\"" << stem << "-funnel.png\" alt=\"confidence funnel\"></p>\n";
}

void features_section(std::ostringstream& h, const ParReport& r, const ModeReport& m) {
  const FeatureReport& f = r.features;
  // The "one game in" figures are the reciprocals of the chances per game, so both chances must be
  // above 0.
  h << "<h2>Features</h2>\n<p>In bets per line won; a feature select starts one game in "
    << fmt(1 / r.feature.per_game, "%.1f") << ", the top game one in "
    << fmt(1 / r.top_game.per_game, "%.1f") << ".</p>\n<table>\n"
    << row({"feature", "share", "3 symbols: fast / best", "4: fast / best", "5: fast / best"},
           "th");
  for (size_t k = 0; k < 3; ++k) {
    std::string cells[3];
    // The inner index is the trigger length less 3, so the cells stand for 3, 4 and 5 symbols in
    // the order of the header row.
    for (size_t o = 0; o < 3; ++o)
      cells[o] = fmt(f.value[k][o].fast, "%.2f") + " / " + fmt(f.value[k][o].best, "%.2f");
    h << row({FeatureReport::kNames[k], pc(f.share[k]), cells[0], cells[1], cells[2]});
  }
  // The last two rows are by trigger length only and leave the share cell empty. The first is in
  // bets per line; the second counts free games, so its figures can't be compared with those above
  // it.
  h << row({"a feature select", "",
            fmt(f.fast_by_oak[0], "%.2f") + " / " + fmt(f.best_by_oak[0], "%.2f"),
            fmt(f.fast_by_oak[1], "%.2f") + " / " + fmt(f.best_by_oak[1], "%.2f"),
            fmt(f.fast_by_oak[2], "%.2f") + " / " + fmt(f.best_by_oak[2], "%.2f")})
    << row({"free games a top game", "", fmt(r.free_games_by_oak[0], "%.2f"),
            fmt(r.free_games_by_oak[1], "%.2f"), fmt(r.free_games_by_oak[2], "%.2f")})
    << "</table>\n<p>Fast auto-play takes pick-a-win's first tray, the first knockout award of 250 "
       "or more, and stops the jewel train once three carts are loaded; best play makes the "
       "choice worth the most on average.</p>\n";
  // The twenty lines don't use the sixth reel, so the multiplier's paragraph is left out of their
  // page.
  if (m.lines_mode == 1) {
    h << "<h2>GC multiplier</h2>\n<p>GC in the sixth reel's middle row "
      << pc(m.multiplier.gc_chance) << " of games; mean seed "
      << fmt(m.multiplier.mean_seed, "%.3f") << "; mean multiplier applied to line 1 on a GC spin "
      << fmt(m.multiplier.mean_multiplier, "%.3f") << ". Seeds:";
    // p is a chance and is scaled to a percentage by hand here, since pc's four decimals would be
    // too many in running text.
    for (const auto& [v, p] : r.seeds) h << ' ' << v << " (" << fmt(p * 100, "%.1f") << " %)";
    h << ".</p>\n";
  }
}

std::string page(const ParReport& r, const ModeReport& m) {
  // The same stem write_sheet uses for the file itself; the sections that show plots get it as an
  // argument so that their image names follow the page.
  const std::string stem = page_stem(r, m);
  std::ostringstream h;
  h << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Brightvault PAR sheet: "
    << r.variant << ", " << mode_name(m)
    << "</title>\n<style>body{font-family:sans-serif;"
       "max-width:60em;margin:1em auto}table{border-collapse:collapse;margin:.5em 0}"
       "td,th{border:1px solid #bbb;padding:2px 8px;text-align:right}td:first-child,th:first-"
       "child{text-align:left}.warning{color:#fff;background:#b00;padding:.5em;font-weight:bold}"
       "img{max-width:100%}</style></head><body>\n"
    << "<p><a href=\"index.html\">All variants</a></p>\n<h1>PAR sheet: variant " << r.variant
    << ", " << mode_name(m) << "</h1>\n<p>" << r.summary << "</p>\n";
  // A variant with no listed changes gets no heading and no empty list.
  if (!r.changes.empty()) {
    h << "<p>Changed from the default's tables:</p><ul>\n";
    for (const auto& c : r.changes) h << "<li>" << c << "</li>\n";
    h << "</ul>\n";
  }
  summary_section(h, m);
  components_section(h, r, m);
  combinations_section(h, r, m);
  strips_section(h, r);
  bands_section(h, m, stem);
  funnel_section(h, m, stem);
  features_section(h, r, m);
  h << "<p>Exact: every stop of the reels enumerated, every table drawn as the game draws it "
       "(`brightvault par`).</p>\n</body></html>\n";
  return h.str();
}

// The table has fixed columns, twenty lines and then sixth reel, while the cells follow each
// report's modes. A report therefore needs both modes in that order for its figures and its
// summary to stand under the right headings.
std::string index_page(const std::vector<ParReport>& reports) {
  std::ostringstream h;
  h << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Brightvault PAR sheets</title>"
       "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto}table{border-collapse:"
       "collapse}td,th{border:1px solid #bbb;padding:2px 8px}</style></head><body>\n"
       "<h1>Brightvault PAR sheets</h1>\n<p>The setting <code>math_variant</code> chooses the "
       "variant new games are played with.</p>\n<table>\n"
    << row({"variant", "twenty lines", "sixth reel", "what it changes"}, "th");
  for (const ParReport& r : reports) {
    h << "<tr><td>" << r.variant << "</td>";
    // Each cell links to the mode's page by its stem and shows the return of fast auto-play, free
    // games included, the same figure return_warning tests for the remark after it.
    for (const ModeReport& m : r.modes)
      h << "<td><a href=\"" << page_stem(r, m) << ".html\">"
        << pc(m.return_with_features_and_free_games) << "</a>"
        << (return_warning(m).empty() ? "" : " (100 % or more)") << "</td>";
    h << "<td>" << r.summary << "</td></tr>\n";
  }
  h << "</table>\n</body></html>\n";
  return h.str();
}

// The page's three plots: data files and the script.
void plot_script(std::ofstream& gp, const ModeReport& m, const fs::path& d,
                 const std::string& stem) {
  {
    // The inner block closes the data file as it ends, so the rows are written out well before
    // gnuplot reads them.
    std::ofstream data(d / (stem + "-bands.dat"));
    // The no-win band is left out: it returns nothing, and its share of the games would flatten
    // the other bands on the right-hand axis.
    for (const WinBand& b : m.bands)
      if (b.to != 0) {
        // Plain "x" in place of the page's &times; entity, which gnuplot would not read as HTML.
        // The band from 1e-9 becomes "<1x" and the open one from 500 becomes "500x+". The label is
        // quoted in the file so that it reads as one text field.
        std::string label = b.from < 1 ? "<1x" : fmt(b.from, "%.0fx");
        if (std::isinf(b.to)) label += "+";
        // Column 2 is the share of the stake and column 3 the share of the games, both in percent;
        // the plot command picks them by number, so the order must stay.
        data << '"' << label << "\" " << b.return_share * 100 << ' ' << b.probability * 100 << '\n';
      }
  }
  write_at_least(m, d / (stem + "-at-least.dat"));
  const std::string title = mode_name(m);
  // Each plot begins with `reset`, so that the second axis of the bands or a logarithmic scale
  // doesn't carry over to the next one. The paths include the output directory. The funnel needs
  // no data file: gnuplot draws it from r and s, the return and the spread in percent, over the
  // same 1000 to 1e8 games as add_funnel's table, with the low curve likewise held at 0.
  gp << "reset\nset terminal pngcairo size 720,405 font 'sans,10'\n"
     << "set output '" << (d / (stem + "-bands.png")).string() << "'\n"
     << "set title 'Where the line return comes from (" << title << ")'\n"
     << "set style data histograms\nset style fill solid 0.8 border -1\nset boxwidth 0.7\n"
        "set ylabel '% of the stake returned'\nset y2label '% of games'\nset ytics nomirror\n"
        "set y2tics\nset yrange [0:*]\nset y2range [0:*]\nset xlabel 'line pay, multiples of the "
        "stake'\nset grid ytics\nset key top right\n"
     << "plot '" << (d / (stem + "-bands.dat")).string()
     << "' using 2:xtic(1) title 'share of the stake' lc rgb '#1f5fbf', '' using 0:3 axes x1y2 "
        "with linespoints lw 2 pt 7 lc rgb '#d0402a' title 'games with a win in the band'\n"
     << "reset\nset terminal pngcairo size 720,405 font 'sans,10'\n"
     << "set output '" << (d / (stem + "-at-least.png")).string() << "'\n"
     << at_least_plot_commands("The chance of a line pay of x stakes or more (" + title + ")")
     << "plot '" << (d / (stem + "-at-least.dat")).string()
     << "' with steps lw 2 lc rgb '#1f5fbf' title 'chance of x stakes or more'\n"
     << "reset\nset terminal pngcairo size 720,405 font 'sans,10'\n"
     << "set output '" << (d / (stem + "-funnel.png")).string() << "'\n"
     << "set title 'The return after N games, 95 % of the time (" << title << ")'\n"
     << "set logscale x\nset xrange [1000:1e8]\nset format x '10^{%L}'\nset xlabel 'games'\n"
        "set ylabel 'return, %'\nset grid\nset key top right\nset samples 400\n"
     << "r = " << m.return_with_features_and_free_games * 100 << "\ns = " << m.game_sd * 100
     << "\nplot r + 1.96 * s / sqrt(x) lw 2 lc rgb '#1f5fbf' title 'high', r lw 2 dt 2 lc rgb "
        "'#333333' title 'exact return', (r - 1.96 * s / sqrt(x) > 0 ? r - 1.96 * s / sqrt(x) : "
        "0) lw 2 lc rgb '#1f5fbf' title 'low', 100 lw 1 lc rgb '#d0402a' title '100 %'\n";
}

}  // namespace

// Writes the pages and the data files first, gathers the plot commands of all pages in one script,
// and runs gnuplot once at the end. An empty string means success; otherwise the text says what
// failed.
std::string write_sheet(const std::vector<ParReport>& reports, const std::string& dir) {
  // With the error code the call reports failure without throwing, and a directory that already
  // exists is no error.
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot make " + dir + ": " + ec.message();
  const fs::path d(dir);
  std::ofstream gp(d / "sheet.gp");
  for (const ParReport& r : reports) {
    for (const ModeReport& m : r.modes) {
      const std::string stem = page_stem(r, m);
      // The stream is a temporary, so the page is flushed and closed at the end of this statement.
      std::ofstream(d / (stem + ".html")) << page(r, m);
      plot_script(gp, m, d, stem);
    }
  }
  std::ofstream(d / "index.html") << index_page(reports);
  // The script must be closed before gnuplot reads it, or its end could still be in the buffer. A
  // failed open, write or close leaves the stream in a failed state, so the one test below covers
  // all three.
  gp.close();
  if (!gp) return "cannot write " + (d / "sheet.gp").string();
  return run_gnuplot((d / "sheet.gp").string());
}

}  // namespace bv::game::par
