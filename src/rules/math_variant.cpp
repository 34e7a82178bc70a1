/*
 * Builds the table sets a game can be played with and describes how each differs from the default.
 * original copies the base tables, four_gc edits such a copy, and All keeps the results in one
 * static array for the rest of the program, so pointers from Find and spans from strip stay valid.
 * The return figures are typed in, not computed: a change to any table they depend on needs new
 * ones.
 */
#include "src/rules/math_variant.h"

#include <algorithm>
#include <cstdio>

#include "src/rules/gc_seed_table.h"

namespace bv::game {
namespace {

using B = BaseData;

MathVariant original() {
  MathVariant v{MathVariants::kDefault,
                "the original tables",
                0.9339103371,
                1.1300503621,
                {},
                {},
                GoldenCherryTables::goldencherry_seedtbl};
  for (size_t j = 0; j < v.win_values.size(); ++j) v.win_values[j] = B::Wintable[j].WinValue;
  std::copy(B::basegame_band6.begin(), B::basegame_band6.end(), v.gc_strip.begin());
  return v;
}

// The lower variants: one win-table value sets the twenty lines' return; the sixth reel keeps GC
// at 0, 10, 20 and 30 only (four in 36 instead of nine: what line 1's multiplier adds goes with
// the GC's chance) and the 15 % seed of 6 is raised to set its return.
struct FourGC {
  std::string_view name, summary;
  double twenty_lines_return, sixth_reel_return;
  size_t row;
  int32_t pays, seed_of_six;
};

MathVariant four_gc(const FourGC& f) {
  // Starts from original() and not Default(): this runs while All is still building its static
  // array, and Default would enter All again during that initialisation.
  MathVariant v = original();
  v.name = f.name;
  v.summary = f.summary;
  v.twenty_lines_return = f.twenty_lines_return;
  v.sixth_reel_return = f.sixth_reel_return;
  v.win_values[f.row] = f.pays;
  // These positions hold GC in basegame_band6; 0, 10, 20 and 30 remain, so a window of three rows
  // now shows at most one GC.
  for (size_t pos : {5, 12, 15, 25, 35}) v.gc_strip[pos] = B::SYM_BLANK;
  // Only the drawn value changes, the weight stays: for "92" the entry {6, 150} becomes {36, 150}.
  v.seed_table[0] = {f.seed_of_six, v.seed_table[0].percent};
  return v;
}

}  // namespace

// The reel must be 0 to 5, as nothing checks it. For reel 5 the span points into this object, so
// it must not outlive the variant.
std::span<const int32_t> MathVariant::strip(int32_t reel) const {
  if (reel == B::MAXGAMEREELS_COUNT - 1) return gc_strip;
  return B::basegame_bands[size_t(reel)];
}

// Compares entry by entry with the default, which itself gives an empty list. "92" gives seven
// lines: one win-table row, five reel positions such as "sixth reel position 5: GC -> BLANK", and
// one seed entry.
std::vector<std::string> MathVariant::changes() const {
  const MathVariant& d = MathVariants::Default();
  std::vector<std::string> out;
  for (size_t j = 0; j < win_values.size(); ++j) {
    if (win_values[j] == d.win_values[j]) continue;
    const auto& row = B::Wintable[j];
    const int length = row.WinMask == B::WIN5OAK ? 5 : row.WinMask == B::WIN4OAK ? 4 : 3;
    out.push_back("win table row " + std::to_string(j) + " (" + std::to_string(length) + " " +
                  symbol_name(row.Symbol) + "): " + std::to_string(d.win_values[j]) + " -> " +
                  std::to_string(win_values[j]));
  }
  for (size_t p = 0; p < gc_strip.size(); ++p)
    if (gc_strip[p] != d.gc_strip[p])
      out.push_back("sixth reel position " + std::to_string(p) + ": " + symbol_name(d.gc_strip[p]) +
                    " -> " + symbol_name(gc_strip[p]));
  for (size_t e = 0; e < seed_table.size(); ++e) {
    const TABLEDEC_TAB &a = d.seed_table[e], &b = seed_table[e];
    if (a.retval != b.retval || a.percent != b.percent)
      out.push_back("GC seed entry " + std::to_string(e) + ": (" + std::to_string(a.retval) + ", " +
                    std::to_string(a.percent) + ") -> (" + std::to_string(b.retval) + ", " +
                    std::to_string(b.percent) + ")");
  }
  return out;
}

std::string MathVariant::information() const {
  char text[120];
  // A string_view need not end in a null character, so the name is printed with its explicit
  // length.
  std::snprintf(text, sizeof text, "Math %.*s: return %.2f %% (20 lines), %.2f %% (GC reel)",
                int(name.size()), name.data(), twenty_lines_return * 100, sixth_reel_return * 100);
  return text;
}

std::span<const MathVariant> MathVariants::All() {
  // Built on first use: the default copies the win table, another file's static.
  static const std::array<MathVariant, 3> variants{
      original(),
      four_gc({"92", "three tens pay 8, four GC on the sixth reel, a seed of 36 for 6",
               0.9202348943, 0.9198643147, 29, 8, 36}),
      four_gc({"96", "three lemons pay 26, four GC on the sixth reel, a seed of 35 for 6",
               0.9615126097, 0.9616153190, 23, 26, 35})};
  return variants;
}

// Names must match exactly. An unknown one gives nullptr, which Named turns into the default.
const MathVariant* MathVariants::Find(std::string_view name) {
  for (const MathVariant& v : All())
    if (v.name == name) return &v;
  return nullptr;
}

std::string MathVariants::Names() {
  std::string out;
  for (const MathVariant& v : All()) out += (out.empty() ? "" : ", ") + std::string(v.name);
  return out;
}

}  // namespace bv::game
