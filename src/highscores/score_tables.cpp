/*
 * Ranks scores, turns the server's text into a table and keeps both tables in the secured store.
 * Only the first MAXENTRIES slots are read or written. The store holds a score and a name for each
 * entry, so the second value lives in memory alone. Nothing here saves the store: that is left to
 * the caller.
 */
#include "src/highscores/score_tables.h"

#include <string>
#include <vector>

#include "engine/text/reply_fields.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

std::string score_key(int i, TableKind kind) {
  return std::to_string(i) + (kind == TableKind::Local ? "LScore" : "GScore");
}
std::string name_key(int i, TableKind kind) {
  return score_key(i, kind) + "Name";
}

void store_entry(int i, TableKind kind, int32_t score, std::string_view name) {
  SecuredPlayerPrefs::SetInt(score_key(i, kind), score);
  SecuredPlayerPrefs::SetString(name_key(i, kind), name);
}

}  // namespace

int InsertScore(ScoreTable& table, const Highscores_struct& entry) {
  for (int i = 0; i < MAXENTRIES; ++i) {
    if (entry.Score < table[size_t(i)].Score) continue;
    // Moves from the bottom up, so that each entry is copied down before its own slot is
    // overwritten.
    for (int j = MAXENTRIES - 1; j > i; --j) table[size_t(j)] = table[size_t(j - 1)];
    table[size_t(i)] = entry;
    return i;
  }
  return -1;
}

int ParseServerTable(std::string_view text, ScoreTable& table) {
  const auto parts = text::split_fields(text, "\t\n");
  // Records go into a copy first, so a bad field in a later record cannot leave `table` half
  // replaced.
  ScoreTable read = table;
  int records = 0;
  // Record k+1 is read while it starts before the last part (a trailing newline leaves one
  // empty part).
  do {
    const size_t first = size_t(records) * 3;
    if (first + 2 >= parts.size()) return -1;
    const auto score = text::decimal_int32(parts[first + 1]),
               score2 = text::decimal_int32(parts[first + 2]);
    if (!score || !score2) return -1;
    Highscores_struct& entry = read[size_t(records)];
    entry.UserName = parts[first].size() <= 1 ? "Unknown" : std::string(parts[first]);
    entry.SetScore(*score);
    entry.SetScore2(*score2);
    // Three records with a trailing newline split into 10 parts; after the third, 3 * 3 + 1 = 10
    // is not below 10, so reading stops.
    ++records;
  } while (records < MAXENTRIES && size_t(records) * 3 + 1 < parts.size());
  for (int i = records; i < MAXENTRIES; ++i) read[size_t(i)] = Highscores_struct::Empty();
  table = read;
  return records;
}

void LoadTable(ScoreTable& table, TableKind kind) {
  for (int i = 0; i < MAXENTRIES; ++i) {
    if (!SecuredPlayerPrefs::HasKey(score_key(i, kind))) store_entry(i, kind, 0, kEmptyName);
    Highscores_struct& entry = table[size_t(i)];
    entry.SetScore(SecuredPlayerPrefs::GetInt(score_key(i, kind), 0));
    // The store has no key for the second value, so a stale one is cleared here.
    entry.SetScore2(0);
    entry.UserName = SecuredPlayerPrefs::GetString(name_key(i, kind), "");
  }
}

void StoreTable(const ScoreTable& table, TableKind kind) {
  for (int i = 0; i < MAXENTRIES; ++i)
    store_entry(i, kind, table[size_t(i)].Score, table[size_t(i)].UserName);
}

void StoreEmptyTables() {
  for (TableKind kind : {TableKind::Local, TableKind::Global})
    for (int i = 0; i < MAXENTRIES; ++i) store_entry(i, kind, 0, kEmptyName);
}

}  // namespace bv::game
