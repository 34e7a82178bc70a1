/*
 * Compares what clients were told with what the store holds and writes the findings to a report.
 * Scores are looked up by value, then each pot's content is recomputed in whole-number millionths
 * from seeds, stake and wins. A failed check clears `balanced` but the audit goes on, so one
 * report can show several faults.
 */
#include "server/testkit/books.h"

#include <set>

namespace bv::server::testkit {

Books check_books(ReadStore& stored, const PotTerms& terms, const Acknowledged& acknowledged) {
  Books books{true, ""};
  auto fail = [&books](const std::string& line) {
    books.balanced = false;
    books.report += line + "\n";
  };
  std::multiset<std::int64_t> scores;
  for (const auto& entry : stored.scores()) scores.insert(entry.score);
  std::size_t missing = 0;
  for (auto score : acknowledged.scores) missing += scores.count(score) == 0;
  books.report += std::to_string(acknowledged.scores.size()) + " scores acknowledged, " +
                  std::to_string(scores.size()) + " stored, " + std::to_string(missing) +
                  " missing\n";
  if (missing > 0) fail("acknowledged scores are missing");

  std::array<std::int64_t, kPotCount> taken{};  // millionths paid beyond the reseed
  auto wins = stored.wins();
  for (const auto& win : wins)
    taken.at(win.pot) += (win.value - terms.seeds[win.pot]) * kShareScale;
  auto pots = stored.pots();
  books.report += std::to_string(wins.size()) + " pot wins; stake acknowledged " +
                  std::to_string(acknowledged.stake) + ", stored " +
                  std::to_string(pots[0].stake_total) + "\n";
  for (int i = 0; i < kPotCount; ++i) {
    const Pot& pot = pots[i];
    // With 100 acknowledged and 20 in doubt, totals from 100 to 120 pass.
    if (pot.stake_total < acknowledged.stake ||
        pot.stake_total > acknowledged.stake + acknowledged.stake_in_doubt) {
      fail("pot " + std::to_string(i) + ": stake total " + std::to_string(pot.stake_total) +
           " is not the acknowledged " + std::to_string(acknowledged.stake) + " (+" +
           std::to_string(acknowledged.stake_in_doubt) + " in doubt)");
    }
    // Uses the stored stake, so doubtful posts that did commit still balance. At a scale of one
    // million, seed 100, stake 50 and a share of 10,000 give 100,500,000: value 100, residue
    // 500,000.
    std::int64_t expected =
        terms.seeds[i] * kShareScale + pot.stake_total * terms.share_millionths - taken[i];
    std::int64_t held = pot.value * kShareScale + pot.residue;
    if (held != expected) {
      fail("pot " + std::to_string(i) + " holds " + std::to_string(held) +
           " millionths, its books say " + std::to_string(expected));
    }
  }
  return books;
}

}  // namespace bv::server::testkit
