/*
 * Looks up, steps and words the player's limits from one table of store keys, names, captions,
 * units and choices. The first Get loads the values into a cache that stands until reset, so a
 * change to the configuration after that goes unseen. Next updates the cache and the store
 * together, and the two stop checks read through Get, where 0 means off.
 */
#include "src/record/play_limits.h"

#include <algorithm>
#include <vector>

#include "engine/settings/settings_store.h"

namespace bv::game {
namespace {

struct LimitInfo {
  const char* key;
  const char* name;
  const char* caption;
  const char* unit;
  std::vector<int32_t> choices;  // ascending, after off
};

// The rows stand in the order of the Limit enumerators, since of() and the value cache index by
// them.
const std::array<LimitInfo, PlayLimits::kCount>& info() {
  static const std::array<LimitInfo, PlayLimits::kCount> table{{
      {"RealityCheckMinutes", "reality_check_minutes", "REALITY CHECK", " MIN", {15, 30, 60}},
      {"AutoPlayGames", "autoplay_games", "AUTO GAMES", "", {10, 25, 50, 100}},
      {"AutoPlayLossLimit", "autoplay_loss_limit", "LOSS LIMIT", "", {100, 250, 500, 1000}},
      {"AutoPlayWinAbove", "autoplay_win_above", "WIN ABOVE", "", {200, 500, 1000, 5000}},
  }};
  return table;
}

const LimitInfo& of(Limit limit) {
  return info()[static_cast<size_t>(limit)];
}

}  // namespace

void PlayLimits::load() {
  if (loaded_) return;
  const SettingsStore& store = SettingsStore::get();
  for (size_t i = 0; i < kCount; ++i) {
    // A damaged store's negative value is no limit the player chose.
    values_[i] = std::max(0, store.get_int(info()[i].key, configured[i]));
  }
  loaded_ = true;
}

int32_t PlayLimits::Get(Limit limit) {
  load();
  return values_[static_cast<size_t>(limit)];
}

void PlayLimits::Next(Limit limit) {
  const auto& choices = of(limit).choices;
  const int32_t now = Get(limit);
  // Finds the first choice strictly above the current value: among 100, 250, 500 and 1000, a value
  // of 300 gives 500, while 1000 gives the end and so 0, off.
  const auto next = std::upper_bound(choices.begin(), choices.end(), now);
  const int32_t value = next == choices.end() ? 0 : *next;
  values_[static_cast<size_t>(limit)] = value;
  SettingsStore::get().set_int(of(limit).key, value);
}

std::string PlayLimits::Text(Limit limit) {
  const int32_t value = Get(limit);
  const LimitInfo& i = of(limit);
  return std::string(i.caption) + ": " + (value > 0 ? std::to_string(value) + i.unit : "OFF");
}

const char* PlayLimits::Key(Limit limit) {
  return of(limit).key;
}

const char* PlayLimits::Name(Limit limit) {
  return of(limit).name;
}

const char* PlayLimits::StopBeforeGame(int32_t games, int64_t net, int32_t stake) {
  const int32_t most_games = Get(Limit::AutoGames);
  if (most_games > 0 && games >= most_games) return kStoppedGames;
  const int32_t loss = Get(Limit::AutoLossLimit);
  // With a limit of 100 and a stake of 20, a net of -80 gives -100 and plays on; -90 gives -110
  // and stops.
  if (loss > 0 && net - stake < -int64_t{loss}) return kStoppedLoss;
  return nullptr;
}

const char* PlayLimits::StopAfterWin(int32_t win) {
  const int32_t above = Get(Limit::AutoWinAbove);
  return above > 0 && win > above ? kStoppedWin : nullptr;
}

}  // namespace bv::game
