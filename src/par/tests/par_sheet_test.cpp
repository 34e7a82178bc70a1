/*
 * Checks the finished par reports from three sides: against the returns each variant documents,
 * against themselves, and as text, JSON and HTML pages with plots. The tests read one shared set
 * of reports, built once in the order of the variant list, so position 0 is the default, 1 the 92
 * variant and 2 the 96 variant. Within a report, mode 0 is twenty lines and mode 1 the sixth reel.
 * Most sums are taken again here from the report's own parts, so a part that drifts from its total
 * fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "src/par/par_report.h"
#include "src/rules/line_return.h"

namespace bv::game::par {
namespace {

namespace fs = std::filesystem;

// The static local is filled on the first call and kept for the whole process, so the tests can
// run in any order or alone and must not change the reports. Results keep the order of
// MathVariants::All(), which the fixed indexes in the tests rely on.
const std::vector<ParReport>& all_reports() {
  static const std::vector<ParReport> reports = [] {
    std::vector<ParReport> out;
    for (const MathVariant& v : MathVariants::All()) out.push_back(make_report({0, 1}, v, 4));
    return out;
  }();
  return reports;
}

// The returns each variant documents (shown in the options, published in the README and
// docs/PERFORMANCE.md): fast auto-play, features and free games in.
TEST(ParSheet, EachVariantsExactReturnIsTheDocumentedOne) {
  for (size_t k = 0; k < all_reports().size(); ++k) {
    const ParReport& r = all_reports()[k];
    const MathVariant& v = MathVariants::All()[k];
    EXPECT_EQ(r.variant, v.name);
    EXPECT_NEAR(r.modes[0].return_with_features_and_free_games, v.twenty_lines_return, 1e-9)
        << r.variant;
    EXPECT_NEAR(r.modes[1].return_with_features_and_free_games, v.sixth_reel_return, 1e-9)
        << r.variant;
    // The warning must be present exactly when the return reaches 1. The default's sixth reel
    // returns about 1.13 and gets one, its twenty lines return about 0.934 and get none.
    for (const ModeReport& m : r.modes)
      EXPECT_EQ(return_warning(m).empty(), m.return_with_features_and_free_games < 1) << r.variant;
  }
  // The variants an operator can choose instead: about 92 % and 96 % in both modes.
  for (const auto& [k, target] : {std::pair{1, 0.92}, std::pair{2, 0.96}})
    for (const ModeReport& m : all_reports()[size_t(k)].modes)
      EXPECT_NEAR(m.return_with_features_and_free_games, target, 0.003) << k;
}

TEST(ParSheet, TheCombinationTableAddsUpToTheLineReturn) {
  for (const ParReport& r : all_reports()) {
    SCOPED_TRACE(r.variant);
    ASSERT_EQ(r.combinations.size(), 30u);
    uint64_t hits = 0;
    for (const Combination& c : r.combinations) {
      hits += c.hits;
      EXPECT_LE(c.wild_hits, c.hits);
    }
    // Adding the hits up is right only if a stop counts under a single combination. One counted
    // under two would push this sum above the line's hit rate.
    EXPECT_NEAR(double(hits) / double(r.cycle), r.one_line.hit_rate, 1e-15) << "one line's hits";
    for (const ModeReport& m : r.modes) {
      double sum = 0;
      // Expected values add up even though lines share reels, so one line's chance times its pay,
      // scaled by the mode's line weight, gives the whole line return.
      for (const Combination& c : r.combinations) sum += c.probability * c.pays * m.line_weight;
      EXPECT_NEAR(sum, m.line_return, 1e-9) << m.lines_mode;
    }
  }
  // The default's combinations, against the rules' own scoring of one line.
  const LineReturn by_the_game = exact_line_return();
  for (const Combination& c : all_reports()[0].combinations)
    EXPECT_NEAR(c.probability, by_the_game.row_probability[size_t(c.row)], 1e-15) << c.row;
  const Combination& five_sevens = all_reports()[0].combinations[0];
  // Sevens plus wilds on each reel are 1+2, 1+2, 2+2, 3+0 and 2+1, and 3 x 3 x 4 x 3 x 3 = 324.
  EXPECT_EQ(five_sevens.hits, 324u) << "1 x 1 x 2 x 3 x 2 sevens, the wilds standing in";
  // Taking the hits that use a wild from all hits leaves the pure ones, 12 here, so wild_hits is
  // 312.
  EXPECT_EQ(five_sevens.hits - five_sevens.wild_hits, 1u * 1 * 2 * 3 * 2);
}

TEST(ParSheet, TheWinBandsCoverEveryGameAndTheLineReturn) {
  for (const ParReport& r : all_reports()) {
    for (const ModeReport& m : r.modes) {
      SCOPED_TRACE(r.variant + " " + std::to_string(m.lines_mode));
      double p = 0, pays = 0;
      for (const WinBand& b : m.bands) {
        p += b.probability;
        pays += b.return_share;
      }
      EXPECT_NEAR(p, 1, 1e-12);
      EXPECT_NEAR(pays, m.line_return, 1e-9);
      EXPECT_NEAR(m.bands[0].probability, 1 - m.line_hit_rate, 1e-12) << "no win";
      // A band's at_least is the chance of landing in that band or a higher one. From the first
      // winning band up, that is the chance of a line win.
      EXPECT_NEAR(m.bands[1].at_least, m.line_hit_rate, 1e-12);
      for (size_t k = 1; k < m.at_least.size(); ++k)
        EXPECT_LE(m.at_least[k].second, m.at_least[k - 1].second);
      EXPECT_GT(m.hit_rate, m.line_hit_rate) << "a bonus can start without a line win";
      ASSERT_EQ(m.funnel.size(), 6u) << "1e3 to 1e8 games";
      EXPECT_LT(m.funnel.back().high - m.funnel.back().low,
                m.funnel.front().high - m.funnel.front().low);
      EXPECT_NEAR(m.volatility_index, 1.644854 * m.game_sd, 1e-9);
    }
  }
  // With the sixth reel line 1's multiplier lengthens the tail: more games pay 500 stakes.
  EXPECT_GT(all_reports()[0].modes[1].bands.back().probability,
            all_reports()[0].modes[0].bands.back().probability);
}

TEST(ParSheet, StripCountsAreTheStripsOwn) {
  const auto count = [](const ParReport& r, std::string_view symbol) {
    for (const StripCount& s : r.strips)
      if (s.symbol == symbol) return s.per_reel;
    // A symbol missing from the strips counts as zero on every reel, so a misspelt name fails
    // against the nonzero counts expected below.
    return std::array<int32_t, BaseData::MAXGAMEREELS_COUNT>{};
  };
  EXPECT_EQ(count(all_reports()[0], "RED7"), (std::array<int32_t, 6>{1, 1, 2, 3, 2, 0}));
  EXPECT_EQ(count(all_reports()[0], "WILD"), (std::array<int32_t, 6>{2, 2, 2, 0, 1, 0}));
  EXPECT_EQ(count(all_reports()[0], "GC"), (std::array<int32_t, 6>{0, 0, 0, 0, 0, 9}));
  EXPECT_EQ(count(all_reports()[1], "GC"), (std::array<int32_t, 6>{0, 0, 0, 0, 0, 4}));
}

// The text and JSON reports carry the sheet's figures.
TEST(ParSheet, TheTextAndJsonReportsCarryTheSheetsFigures) {
  const ParReport& r = all_reports()[0];
  const auto j = nlohmann::json::parse(report_json(r));
  EXPECT_EQ(j["variant"], "default");
  ASSERT_EQ(j["combinations"].size(), r.combinations.size());
  for (size_t k = 0; k < r.modes.size(); ++k) {
    double sum = 0;
    // return_by_mode is indexed in the same order as the report's modes.
    for (const auto& c : j["combinations"]) sum += c["return_by_mode"][k].get<double>();
    EXPECT_NEAR(sum, r.modes[k].line_return, 1e-9);
    EXPECT_EQ(j["modes"][k]["win_bands"].size(), r.modes[k].bands.size());
    EXPECT_EQ(j["modes"][k]["funnel"].size(), 6u);
    EXPECT_EQ(j["modes"][k]["warning"], return_warning(r.modes[k]));
  }
  EXPECT_EQ(j["strips"]["GC"][5], 9);
  const std::string text = report_text(r);
  for (const char* part : {"Paying combinations", "Strips", "volatility index", "win bands",
                           "95 % of the time", "the pots' share", "WARNING: the sixth reel"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(report_text(all_reports()[1]).find("WARNING"), std::string::npos);
}

// A file that can't be opened reads as an empty string, so a missing page fails the searches for
// its headings rather than stopping the test.
std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ParSheet, WritesAPagePerVariantAndModeWithItsPlotsAndTheWarning) {
  // The process id keeps runs going on at the same time apart, and clearing the directory first
  // means the pages found below were written by this run.
  const fs::path dir = fs::temp_directory_path() / ("bv-par-sheet-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // An empty string means success. The test stops on anything else, since the checks below need
  // the written files.
  ASSERT_EQ(write_sheet(all_reports(), dir.string()), "");
  for (const char* variant : {"default", "92", "96"}) {
    for (const char* mode : {"-twenty-lines", "-sixth-reel"}) {
      const std::string stem = std::string(variant) + mode;
      const std::string page = read(dir / (stem + ".html"));
      EXPECT_NE(page.find("Paying combinations"), std::string::npos) << stem;
      EXPECT_NE(page.find("Confidence funnel"), std::string::npos) << stem;
      // Compares two truth values, so a missing warning fails as much as an unwanted one.
      EXPECT_EQ(page.find("WARNING") != std::string::npos, stem == "default-sixth-reel")
          << stem << ": the warning only where a mode returns 100 % or more";
      // file_size throws when the plot doesn't exist, which also fails the test, and the size
      // floor catches an empty or cut-off image.
      for (const char* plot : {"-bands.png", "-at-least.png", "-funnel.png"})
        EXPECT_GT(fs::file_size(dir / (stem + plot)), 1000u) << stem << plot;
    }
  }
  EXPECT_NE(read(dir / "index.html").find("92-sixth-reel.html"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace bv::game::par
