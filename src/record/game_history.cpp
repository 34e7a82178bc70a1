/*
 * Rebuilds what a finished game showed from its record and keeps the newest entries in the secured
 * store. Two deques run in step, the decoded games and the JSON text of each, so an index means
 * the same game in both. Load fills them from the stored array, Append adds to both and rewrites
 * the array, and Games and Recall read them, loading first if that has not happened. A stored
 * entry is parsed and range-checked before it is kept.
 */
#include "src/record/game_history.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/clock.h"
#include "src/core/d.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_record_json.h"
#include "src/rules/line_wins.h"

namespace bv::game {
namespace {

using nlohmann::json;
using persist::SecuredPlayerPrefs;

// line_wins_from asks for these same keys with at(), so renaming one makes the entries already
// stored unreadable.
json line_wins_json(const std::vector<LineWin>& wins) {
  json out = json::array();
  for (const LineWin& w : wins) {
    out.push_back({{"line", w.line}, {"row", w.row}, {"pays", w.pays}});
  }
  return out;
}

// A missing key or a wrong type throws out of here into from_text's catch, so one bad win drops
// the whole game, not just that win.
std::vector<LineWin> line_wins_from(const json& j) {
  std::vector<LineWin> wins;
  for (const auto& w : j) {
    wins.push_back(
        {w.at("line").get<int32_t>(), w.at("row").get<int32_t>(), w.at("pays").get<int32_t>()});
  }
  return wins;
}

// What the view draws from must be in range: symbols of the art's sixteen images, rows of the
// win table.
bool drawable(const RecalledGame& g) {
  // The sign is tested first, so a negative symbol never reaches image_of.
  for (const auto& reel : g.window)
    for (const int32_t symbol : reel)
      if (symbol < 0 || BaseData::image_of(symbol) >= 16) return false;
  // Rows count from 0 but lines from 1, hence the different lower bounds.
  for (const LineWin& w : g.line_wins)
    if (w.row < 0 || w.row >= BaseData::kWinTableRows || w.line < 1 ||
        w.line > BaseData::BASEGAMEMAXLINES)
      return false;
  return true;
}

// One line's win, or none: `found` is the paying row + 1 (score_lines), 0 for none.
void add_win(std::vector<LineWin>& wins, int32_t line, int32_t found, int64_t per_unit,
             const MathVariant& variant) {
  if (found == 0) return;
  const int32_t row = found - 1;
  // With `found` 3 the row is 2; if that row is worth 50 and per_unit is 4, the line pays 200. The
  // product is 64-bit and capped at kMoneyLimit before it is narrowed.
  const int64_t pays = variant.win_values[static_cast<size_t>(row)] * per_unit;
  wins.push_back(
      {line + 1, row, static_cast<int32_t>(std::min<int64_t>(pays, GameMeters::kMoneyLimit))});
}

}  // namespace

int32_t RecalledGame::line_total() const {
  // Summed in 64 bits and capped before narrowing: three wins of 40,000,000 come back as
  // 100,000,000, not 120,000,000.
  int64_t total = 0;
  for (const LineWin& w : line_wins) total += w.pays;
  return static_cast<int32_t>(std::min<int64_t>(total, GameMeters::kMoneyLimit));
}

RecalledGame GameHistory::Recalled(GameRecord record, GameMeters after, int64_t ended) {
  RecalledGame game;
  game.ended = ended;
  game.after = after;
  // The game as its own variant played it, whatever is in force now.
  const MathVariant& variant = MathVariants::Named(record.math_variant);
  // With fewer stops than reels the window stays all zeros and there are no line wins, but the
  // entry is still made.
  if (record.stops.size() >= static_cast<size_t>(BaseData::MAXGAMEREELS_COUNT)) {
    for (int32_t reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel)
      for (int32_t row = 0; row < 3; ++row)
        game.window[static_cast<size_t>(reel)][static_cast<size_t>(row)] =
            symbol_at(reel, record.stops[static_cast<size_t>(reel)], row, variant);
    const Window main = window_at(record.stops);
    const LineWins lines = score_lines(main, record.lines_mask, variant);
    for (int32_t line = 0; line < BaseData::BASEGAMEMAXLINES; ++line) {
      if (line == 0 && record.sixth_reel) {
        add_win(game.line_wins, line, score_lines(main, BaseData::LINE1, variant).found[0],
                int64_t{record.bet} * record.gc_applied, variant);
      } else {
        add_win(game.line_wins, line, lines.found[static_cast<size_t>(line)], record.bet, variant);
      }
    }
  }
  // Moved last, because the code above still reads the record's stops, bet and mask.
  game.record = std::move(record);
  return game;
}

std::string GameHistory::to_text(const RecalledGame& g) {
  const json j{{"record", record_json(g.record)},
               {"ended", g.ended},
               {"after", meters_json(g.after)},
               {"window", g.window},
               {"line_wins", line_wins_json(g.line_wins)}};
  return j.dump();
}

std::optional<RecalledGame> GameHistory::from_text(std::string_view text) {
  try {
    // Text that is not JSON gives a discarded value, which is no object; a missing key or wrong
    // type throws instead. Both end as none.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto record = record_from_json(j.at("record"));
    if (!record) return std::nullopt;
    RecalledGame g;
    g.record = std::move(*record);
    g.ended = j.at("ended").get<int64_t>();
    g.after = meters_from_json(j.at("after"));
    g.window = j.at("window").get<FullWindow>();
    g.line_wins = line_wins_from(j.at("line_wins"));
    if (!drawable(g)) return std::nullopt;
    return g;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

void GameHistory::Load() {
  // Set before reading, so an empty or unreadable store is not read again at every call.
  loaded_ = true;
  games_.clear();
  texts_.clear();
  const std::string text = SecuredPlayerPrefs::GetString(kKey, "");
  if (text.empty()) return;
  const json list = json::parse(text, nullptr, false);
  if (!list.is_array()) {
    D::error("GameHistory: the stored history does not read; it starts again");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // Each element goes back to text so that from_text does all the checking, and the same text is
    // kept for store().
    std::string entry = list[i].dump();
    auto game = from_text(entry);
    if (!game) {
      D::error("GameHistory: recalled game {0} does not read; dropped", i + 1);
      continue;
    }
    games_.push_back(std::move(*game));
    texts_.push_back(std::move(entry));
  }
  while (games_.size() > kKept) {
    games_.pop_front();
    texts_.pop_front();
  }
}

void GameHistory::Append(StoreChange& change, GameRecord ended) {
  // Without this, store() would replace the saved history with this one game.
  if (!loaded_) Load();
  // By the end every win is in the bank; the win meter only still shows it until the next game
  // clears it, so the meters after count each credit once.
  GameMeters after = GameMeters::Stored();
  after.win = 0;
  games_.push_back(Recalled(std::move(ended), after, static_cast<int64_t>(Time::utc_seconds())));
  texts_.push_back(to_text(games_.back()));
  // One removal is enough: Load trims to kKept and each call adds one game.
  if (games_.size() > kKept) {
    games_.pop_front();
    texts_.pop_front();
  }
  store(change);
}

const std::deque<RecalledGame>& GameHistory::Games() {
  if (!loaded_) Load();
  return games_;
}

const RecalledGame* GameHistory::Recall(int64_t n) {
  const auto& games = Games();
  if (n < 1 || n > static_cast<int64_t>(games.size())) return nullptr;
  // With ten games, n = 1 gives index 9 and n = 10 gives index 0. The pointer holds until that
  // game is dropped or the deque is cleared.
  return &games[games.size() - static_cast<size_t>(n)];
}

void GameHistory::store(StoreChange& change) {
  // The entries are already JSON, so they are joined by hand; no entries gives "[]".
  std::string text = "[";
  for (size_t i = 0; i < texts_.size(); ++i) text += (i > 0 ? "," : "") + texts_[i];
  text += ']';
  SecuredPlayerPrefs::SetString(kKey, text);
  change.wrote_store();
}

}  // namespace bv::game
