#pragma once
// The machine's return variants, as an operator chooses among certified percentages: each is the
// original tables with a few entries changed (a win-table value, GC positions of the sixth reel's
// strip made blank, a seed of the GC multiplier), and its exact return is published by
// `brightvault par`. The five main strips and the bonus tables are the same in every variant.
// The setting `math_variant` names the variant new games are played with; a game keeps the
// variant it began with (its record stores the name).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/statics.h"
#include "src/core/control.h"
#include "src/rules/base_data.h"

namespace bv::game {

struct MathVariant {
  static constexpr size_t kSeedEntries = 14;
  std::string_view name;     // the value of `math_variant`
  std::string_view summary;  // one line for the operator: what it changes
  // The exact return `brightvault par` gives (line wins, features as fast auto-play plays them,
  // free games), with twenty lines and with the sixth reel.
  double twenty_lines_return = 0, sixth_reel_return = 0;
  std::array<int32_t, BaseData::kWinTableRows> win_values{};  // WinValue of each win-table row
  std::array<int32_t, BaseData::kGCStripLength> gc_strip{};   // the sixth reel
  std::array<TABLEDEC_TAB, kSeedEntries> seed_table;          // the GC multiplier's seeds

  // The strip of reel 0 … 5 (the five main strips are the original ones).
  std::span<const int32_t> strip(int32_t reel) const;
  // The entries that differ from the default, one line each ("win table row 29 (3 TEN): 10 -> 8").
  std::vector<std::string> changes() const;
  // "Math 92: return 92.02 % (20 lines), 91.99 % (GC reel)".
  std::string information() const;
};

class MathVariants {
 public:
  static constexpr std::string_view kDefault = "default";
  // The default (the original tables) first.
  static std::span<const MathVariant> All();
  static const MathVariant& Default() { return All()[0]; }
  static const MathVariant* Find(std::string_view name);
  // The names joined by ", ", for a setting's help and its error.
  static std::string Names();

  // The variant the game in play uses: the record's while a game is resumed, else the setting's.
  static const MathVariant& InForce() { return in_force_ ? *in_force_ : Default(); }
  static void SetInForce(const MathVariant& v) { in_force_ = &v; }
  // The variant a record names, the default for one from before the variants (or unknown here).
  static const MathVariant& Named(std::string_view name) {
    const MathVariant* v = Find(name);
    return v ? *v : Default();
  }

  static void reset() { in_force_ = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 private:
  static inline const MathVariant* in_force_ = nullptr;
};

}  // namespace bv::game
