/*
 * Works out exactly what one line pays by scoring every combination of symbols on the five main
 * reels, weighted by its chance. Merging equal symbols per reel leaves 13 * 13 * 13 * 12 * 13 =
 * 342,732 combinations instead of 40^5 = 102,400,000 stops.
 */
#include "src/rules/line_return.h"

#include <map>
#include <utility>
#include <vector>

#include "src/rules/line_wins.h"

namespace bv::game {
namespace {

using Frequencies = std::vector<std::pair<int32_t, double>>;  // symbol, chance

Frequencies frequencies(int reel) {
  const auto band = BaseData::basegame_bands[static_cast<size_t>(reel)];
  std::map<int32_t, int> counts;
  for (int32_t s : band) ++counts[s];
  Frequencies f;
  for (const auto& [symbol, n] : counts)
    f.emplace_back(symbol, static_cast<double>(n) / band.size());
  return f;
}

}  // namespace

LineReturn exact_line_return() {
  std::array<Frequencies, BaseData::BASEGAMEREELS_COUNT> reels;
  for (int r = 0; r < BaseData::BASEGAMEREELS_COUNT; ++r)
    reels[static_cast<size_t>(r)] = frequencies(r);
  LineReturn out;
  double second_moment = 0;
  Window w{};
  for (const auto& [s0, p0] : reels[0]) {
    w[0][1] = s0;
    for (const auto& [s1, p1] : reels[1]) {
      w[1][1] = s1;
      for (const auto& [s2, p2] : reels[2]) {
        w[2][1] = s2;
        for (const auto& [s3, p3] : reels[3]) {
          w[3][1] = s3;
          for (const auto& [s4, p4] : reels[4]) {
            w[4][1] = s4;
            // LINE1 crosses the middle row on every reel, so filling row 1 of the window is
            // enough. The win values are those of the variant in force.
            const LineWins wins = score_lines(w, BaseData::LINE1);
            if (wins.found[0] == 0) continue;
            const double p = p0 * p1 * p2 * p3 * p4;
            out.row_probability[static_cast<size_t>(wins.found[0] - 1)] += p;
            out.mean += p * wins.total;
            second_moment += p * wins.total * wins.total;
          }
        }
      }
    }
  }
  // Mean of the square minus square of the mean; losing combinations would add 0 to both sums, so
  // skipping them changes nothing.
  out.variance = second_moment - out.mean * out.mean;
  return out;
}

}  // namespace bv::game
