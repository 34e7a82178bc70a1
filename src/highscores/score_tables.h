#pragma once
// The local and global tables of the 100 best scores: placing a new score, reading the game
// server's table text, and their keys in the secured store ("7LScore", "7LScoreName", "7GScore",
// "7GScoreName" for entry 7).
#include <array>
#include <string_view>

#include "src/highscores/highscores_struct.h"

namespace bv::game {

inline constexpr int MAXENTRIES = 100;

// One slot more than is used, as the tables have always had.
using ScoreTable = std::array<Highscores_struct, MAXENTRIES + 1>;

enum class TableKind { Local, Global };

// Puts `entry` above the first entry it equals or beats (the newest of equal scores first);
// entry 99 falls out. Returns the index, or -1 (table unchanged) when it beats none.
int InsertScore(ScoreTable& table, const Highscores_struct& entry);

// Fills `table` from the server's text: records of name, score and second value split at every
// tab and newline, best first (at most 100; a trailing newline is allowed). Names of at most one
// character show as "Unknown"; entries past the last record become empty. Returns the number of
// records read, or -1 when a record lacks a field or a number is not decimal: such a reply is
// no table, and the table keeps what it held.
int ParseServerTable(std::string_view text, ScoreTable& table);

// Entries 0 … 99 from the store; a missing entry is stored empty first.
void LoadTable(ScoreTable& table, TableKind kind);
// Writes entries 0 … 99 (no save).
void StoreTable(const ScoreTable& table, TableKind kind);
// Writes both tables empty (no save); the tables in memory stay.
void StoreEmptyTables();

}  // namespace bv::game
