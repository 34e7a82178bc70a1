#pragma once
// GameHistory: the last ten finished games, kept for recall as a gaming device keeps them. Each
// entry is the game's record as it ended (time, stake, the choice played, every reel's stop,
// the GC multiplier it started from, the named steps of the top game, the feature and the
// gamble, the meters before it and the ledger) with what the game showed: the window of all six
// reels, each line win and the meters after.
//
// The history is one JSON array under "GameHistory" in the secured store, written in the save
// that ends the game (GameInProgress::End), so a crash neither loses a finished game nor records
// it twice (fast auto-play's games, which charge nothing, are not kept). The oldest of eleven is
// dropped. An entry that does not read is dropped with a log line and the rest kept; a store
// without the key (a save from before the history) starts empty.
// Nothing here moves money. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/statics.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"

namespace bv::game {

// [reel][row]: the symbols of window rows 0 (top) to 2 (bottom) of the six reels.
using FullWindow = std::array<std::array<int32_t, 3>, BaseData::MAXGAMEREELS_COUNT>;

struct LineWin {
  int32_t line = 0;  // 1 … 20
  int32_t row = 0;   // the paying row of the win table (its index)
  int32_t pays = 0;  // credits: the row's value × the bet per line (× the record's gc_applied)
  bool operator==(const LineWin&) const = default;
};

struct RecalledGame {
  GameRecord record;  // as the game ended
  int64_t ended = 0;  // wall clock, seconds since 1970 UTC
  GameMeters after;
  FullWindow window{};
  std::vector<LineWin> line_wins;

  int32_t line_total() const;
  bool operator==(const RecalledGame&) const = default;
};

class GameHistory {
 public:
  static constexpr const char* kKey = "GameHistory";
  static constexpr size_t kKept = 10;

  // Reads the history from the store (GameInProgress::Load runs it).
  static void Load();
  // A finished game joins the history in `change`, the oldest of eleven dropped.
  static void Append(StoreChange& change, GameRecord ended);
  // Oldest first.
  static const std::deque<RecalledGame>& Games();
  // The n-th latest game (1 = the latest), or null out of range.
  static const RecalledGame* Recall(int64_t n);

  // The entry of a game that ended at `ended` with the meters `after`: what its reels showed
  // standing on its stops and what each line paid.
  static RecalledGame Recalled(GameRecord record, GameMeters after, int64_t ended);

  static std::string to_text(const RecalledGame& game);
  static std::optional<RecalledGame> from_text(std::string_view text);

  static void reset() {
    games_.clear();
    texts_.clear();
    loaded_ = false;
  }
  static inline const StaticReset registered_reset{&reset};

 private:
  static void store(StoreChange& change);
  static inline std::deque<RecalledGame> games_;
  static inline std::deque<std::string>
      texts_;  // each entry's stored text, so a save re-dumps none
  static inline bool loaded_ = false;
};

}  // namespace bv::game
