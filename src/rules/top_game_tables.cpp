/*
 * Builds the top-game wheel's faces and weighted draws and works out what they are worth on
 * average. A draw picks an entry, the entry names a segment, and the segment's place on the face
 * gives the award. Faces for 3, 4 and 5 symbols differ in awards but share one set of angles, and
 * the draws differ in weights but share one entry order. The expectation at the end joins these
 * tables with the reel strips, so a change to either moves its result.
 */
#include "src/rules/top_game_tables.h"

#include "src/rules/base_data.h"

namespace bv::game {
namespace {

// Pairs each award with its segment's fixed angles. Segments run backwards round the wheel as the
// index rises, with small gaps between them: segment 1 ends at 348 and segment 0 starts at 350.
constexpr WheelFace face(const std::array<int32_t, NUM_TOPGAME_PRIZES>& what) {
  constexpr std::array<std::array<int32_t, 2>, NUM_TOPGAME_PRIZES> angles{{{350, 10},
                                                                           {327, 348},
                                                                           {305, 325},
                                                                           {282, 303},
                                                                           {260, 280},
                                                                           {237, 258},
                                                                           {215, 235},
                                                                           {192, 213},
                                                                           {170, 190},
                                                                           {147, 168},
                                                                           {125, 145},
                                                                           {102, 123},
                                                                           {80, 100},
                                                                           {57, 78},
                                                                           {35, 55},
                                                                           {12, 33}}};
  WheelFace f{};
  for (size_t s = 0; s < f.size(); ++s) f[s] = {what[s], angles[s][0], angles[s][1]};
  return f;
}

// The entries in the game's order (retval = segment): the percents of entries 1 to 16.
constexpr SegmentTable table(const std::array<int32_t, NUM_TOPGAME_PRIZES>& percents) {
  // Entry e draws segment order[e]. The pot segments 5, 1, 13 and 9 therefore fall on entries 0,
  // 4, 8 and 12, which is where the percent lists below have their zeros.
  constexpr std::array<int32_t, NUM_TOPGAME_PRIZES> order{5,  4,  3,  2,  1, 0, 15, 14,
                                                          13, 12, 11, 10, 9, 8, 7,  6};
  SegmentTable t{TABLEDEC_TAB{0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 {0, 1000}};
  // Overwrites the first 16 entries only, so the closing entry of 1000 stays last.
  for (size_t e = 0; e < order.size(); ++e) t[e] = {order[e], percents[e]};
  return t;
}

// The chance that a reel's three rows show a top-game symbol, over its stops.
double shows_top_game(int reel) {
  // Counts stops, not symbols: a stop with two top games in view counts once. The strip is a ring,
  // so the rows wrap past its end. On reel 1 four symbols are each seen from three separate stops,
  // giving 12 / 40 = 0.3.
  const auto band = BaseData::basegame_bands[size_t(reel)];
  const size_t n = band.size();
  int hits = 0;
  for (size_t top = 0; top < n; ++top) {
    bool any = false;
    for (size_t row = 0; row < 3; ++row)
      any = any || BaseData::matches(band[(top + row) % n], BaseData::SYM_TOPGAME);
    hits += any;
  }
  return double(hits) / double(n);
}

double mean_award(int32_t oak) {
  const WheelFace& f = wheel_face(oak);
  double mean = 0;
  for (const auto& entry : segment_table(oak)) {
    if (entry.percent == 1000) break;  // the closing entry
    const int32_t what = f[size_t(entry.retval)].What;
    // Pot codes are not game counts and must stay out of the sum. For 3 symbols, entry 1 draws
    // segment 4, which awards 5 games at 40 in 1000, and so adds 0.2.
    if ((what & TG_PROGRESSIVE) == 0) mean += entry.percent / 1000.0 * what;
  }
  return mean;
}

}  // namespace

// Awards are listed by segment. The pots must stay at segments 1, 5, 9 and 13 in each face, to
// agree with PotIndexes and the zero weights.
const WheelFace WhatsWhere_3oak = face(
    {20, TG_RUBY, 15, 10, 5, TG_DIAMOND, 60, 55, 50, TG_EMERALD, 45, 40, 35, TG_SAPHIRE, 30, 25});
const WheelFace WhatsWhere_4oak = face({35, TG_RUBY, 30, 25, 20, TG_DIAMOND, 200, 150, 125,
                                        TG_EMERALD, 100, 75, 50, TG_SAPHIRE, 45, 40});
const WheelFace WhatsWhere_5oak = face({100, TG_RUBY, 70, 60, 50, TG_DIAMOND, 400, 300, 275,
                                        TG_EMERALD, 250, 225, 200, TG_SAPHIRE, 150, 125});
// Weights are listed by entry, not by segment, and each list must add up to 1000, since mean_award
// divides by that.
const SegmentTable TopGame_3oak =
    table({0, 40, 100, 100, 0, 110, 115, 105, 0, 110, 100, 90, 0, 40, 45, 45});
const SegmentTable TopGame_4oak =
    table({0, 50, 100, 100, 0, 110, 110, 110, 0, 109, 100, 91, 0, 50, 40, 30});
const SegmentTable TopGame_5oak =
    table({0, 30, 30, 30, 0, 116, 114, 110, 0, 110, 110, 110, 0, 80, 80, 80});

const WheelFace& wheel_face(int32_t oak) {
  return by_oak(oak, WhatsWhere_3oak, WhatsWhere_4oak, WhatsWhere_5oak);
}

const SegmentTable& segment_table(int32_t oak) {
  return by_oak(oak, TopGame_3oak, TopGame_4oak, TopGame_5oak);
}

int32_t segment_at(int32_t angle) {
  // One face serves for all three because the angles are shared. Segment 0 straddles zero, so 355
  // and 5 both land in it, while 348 lies in a gap and gives -1. The angle is not wrapped here and
  // should be within 0 to 359.
  for (size_t s = 0; s < WhatsWhere_3oak.size(); ++s) {
    const auto& seg = WhatsWhere_3oak[s];
    const bool in = seg.TFrame < seg.FFrame ? angle >= seg.FFrame || angle < seg.TFrame
                                            : angle >= seg.FFrame && angle < seg.TFrame;
    if (in) return int32_t(s);
  }
  return -1;
}

TopGameExpectation exact_top_game() {
  TopGameExpectation e;
  double at_least = 1;  // the chance that the first k reels all show one
  std::array<double, TOPGAMEREELS_COUNT + 1> reach{};
  reach[0] = 1;
  for (int reel = 0; reel < TOPGAMEREELS_COUNT; ++reel) {
    at_least *= shows_top_game(reel);
    reach[size_t(reel + 1)] = at_least;
  }
  for (int32_t oak = 3; oak <= 5; ++oak) {
    const size_t i = size_t(oak - 3);
    // Exactly 3 symbols means the first three reels show one and the fourth does not, hence
    // reach[3] - reach[4]. Nothing follows five reels, and reach has no element 6 to subtract.
    e.chance[i] = reach[size_t(oak)] - (oak < 5 ? reach[size_t(oak + 1)] : 0);
    e.free_games[i] = mean_award(oak);
    e.top_games_per_game += e.chance[i];
    e.free_games_per_game += e.chance[i] * e.free_games[i];
  }
  return e;
}

}  // namespace bv::game
