/*
 * Checks the table functions on tables in memory, without a scene, store or server: where
 * InsertScore() puts an entry, and what ParseServerTable() accepts, fills in and refuses. Tables
 * start out with known names and scores, so an entry that was moved, left over or wrongly
 * overwritten shows up by its name.
 */
#include "src/highscores/score_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace bv::game {
namespace {

// Entry i is named "P<i>" and scores first_score - i * step: table_of(1000, 10) has 950 at index 5
// and 10 at index 99.
ScoreTable table_of(int first_score, int step) {
  ScoreTable table{};
  for (int i = 0; i < MAXENTRIES; ++i) {
    table[size_t(i)].UserName = "P" + std::to_string(i);
    table[size_t(i)].SetScore(first_score - i * step);
  }
  return table;
}

Highscores_struct entry(const std::string& name, int32_t score) {
  Highscores_struct e{name};
  e.SetScore(score);
  return e;
}

TEST(ScoreTablesTest, AScoreEqualToAnEntryGoesAboveItAndTheLastFallsOut) {
  ScoreTable table = table_of(1000, 10);
  // 950 equals the score of P5, so the new entry takes index 5, P5 moves to 6, P98 to 99, and P99
  // drops out.
  EXPECT_EQ(InsertScore(table, entry("NEW", 950)), 5);
  EXPECT_EQ(table[5].UserName, "NEW");
  EXPECT_EQ(table[5].ScoreTxt, "00000950");
  EXPECT_EQ(table[6].UserName, "P5");
  EXPECT_EQ(table[99].UserName, "P98");
  EXPECT_EQ(table[4].UserName, "P4");
}

TEST(ScoreTablesTest, AScoreBelowAllEntriesLeavesTheTable) {
  ScoreTable table = table_of(1000, 10);
  const ScoreTable before = table;
  // 9 is just under the last entry's 10, so no place is found.
  EXPECT_EQ(InsertScore(table, entry("LOW", 9)), -1);
  for (int i = 0; i < MAXENTRIES; ++i)
    EXPECT_EQ(table[size_t(i)].UserName, before[size_t(i)].UserName);
}

// Each record ends in a newline, the last one included; the case without it cuts that character
// off.
std::string records(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += "Name" + std::to_string(i) + "\t" + std::to_string(5000 - i) + "\t0\n";
  return text;
}

TEST(ScoreTablesTest, ServerTextFillsTheRecordsItHoldsAndEmptiesTheRest) {
  struct Case {
    const char* what;
    std::string text;
    int read;
  };
  const Case cases[] = {
      {"3 records, trailing newline", records(3), 3},
      {"3 records, no trailing newline", records(3).substr(0, records(3).size() - 1), 3},
      {"100 records", records(100), 100},
      {"120 records: the rest ignored", records(120), 100},
  };
  for (const Case& c : cases) {
    // Filled beforehand with other names and scores, so that an entry the parser failed to empty
    // would be noticed below.
    ScoreTable table = table_of(9999, 1);
    EXPECT_EQ(ParseServerTable(c.text, table), c.read) << c.what;
    EXPECT_EQ(table[size_t(c.read - 1)].UserName, "Name" + std::to_string(c.read - 1)) << c.what;
    EXPECT_EQ(table[size_t(c.read - 1)].Score, 5000 - (c.read - 1)) << c.what;
    for (int i = c.read; i < MAXENTRIES; ++i) {
      EXPECT_EQ(table[size_t(i)].UserName, kEmptyName) << c.what;
      EXPECT_EQ(table[size_t(i)].Score, 0) << c.what;
    }
  }
}

TEST(ScoreTablesTest, NamesOfOneCharacterShowAsUnknown) {
  ScoreTable table{};
  // The second record begins with a tab straight after the newline, which gives an empty name and
  // keeps the fields in step.
  EXPECT_EQ(ParseServerTable("A\t70\t0\n\t60\t1\nBob\t50\t0\n", table), 3);
  EXPECT_EQ(table[0].UserName, "Unknown");
  EXPECT_EQ(table[0].Score, 70);
  EXPECT_EQ(table[1].UserName, "Unknown");
  EXPECT_EQ(table[1].ScoreTxt2, "00000001");
  EXPECT_EQ(table[2].UserName, "Bob");
}

TEST(ScoreTablesTest, TextThatIsNoTableLeavesTheTableAsItWas) {
  // In turn: no fields, a score in letters, a good record followed by one without numbers, an
  // empty second value, an empty line, and a sign without digits. The third case shows that a good
  // first record is not kept when a later one fails.
  for (const char* text : {"<html>Bad Gateway</html>", "Bob\tlots\t0\n", "Ann\t5\t0\nEve\n",
                           "Ann\t5\n", "\n", "Ann\t-\t0\n"}) {
    ScoreTable table = table_of(1000, 10);
    EXPECT_EQ(ParseServerTable(text, table), -1) << text;
    EXPECT_EQ(table[0].UserName, "P0") << text;
    EXPECT_EQ(table[99].Score, 10) << text;
  }
}

}  // namespace
}  // namespace bv::game
