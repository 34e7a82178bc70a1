#pragma once
// The top-game wheel's fixed tables: what each of the 16 segments awards for 3, 4 and 5
// top-game symbols, where each segment lies on the wheel, and the weighted draw of the segment
// (the pot segments weigh nothing: only the pot server's grant stops the wheel on a pot). Also
// the exact free games per game that the reel strips and these tables imply, which the
// simulator is checked against.
#include <array>
#include <cstdint>

#include "src/core/control.h"

namespace bv::game {

inline constexpr int TOPGAMEREELS_COUNT = 5;
inline constexpr int NUM_TOPGAME_PRIZES = 16;
inline constexpr int32_t TG_DIAMOND = 0x01000000, TG_RUBY = 0x02000000, TG_SAPHIRE = 0x04000000,
                         TG_EMERALD = 0x08000000;
inline constexpr int32_t TG_PROGRESSIVE = 0x0F000000;  // any pot
inline constexpr int32_t TG_FREEGAMES = 0x00FFFFFF;    // the free-game count

// One wheel segment: its award and its angles [FFrame, TFrame) in degrees; TFrame is below
// FFrame for the segment that straddles 0.
struct Whatswhere_Struct {
  int32_t What;
  int32_t FFrame;
  int32_t TFrame;
};

using WheelFace = std::array<Whatswhere_Struct, NUM_TOPGAME_PRIZES>;
using SegmentTable = std::array<TABLEDEC_TAB, NUM_TOPGAME_PRIZES + 1>;

extern const WheelFace WhatsWhere_3oak, WhatsWhere_4oak, WhatsWhere_5oak;
extern const SegmentTable TopGame_3oak, TopGame_4oak, TopGame_5oak;
// The segment of pot 0 (diamond), 1 (ruby), 2 (sapphire) and 3 (emerald); pot p's code is
// TG_DIAMOND << p.
inline constexpr std::array<int32_t, 4> PotIndexes{5, 1, 13, 9};

// The face and the draw for `oak` symbols (5 and 4 their own, anything else the 3 tables).
const WheelFace& wheel_face(int32_t oak);
const SegmentTable& segment_table(int32_t oak);
// The segment's angle range that the pointer sits in at `angle` degrees, or -1 in a gap.
int32_t segment_at(int32_t angle);

// What the strips and the tables imply for one game on the five main reels stopping uniformly.
struct TopGameExpectation {
  std::array<double, 3> chance{};      // of a top game started by 3, 4 and 5 symbols
  std::array<double, 3> free_games{};  // the mean award of such a top game
  double top_games_per_game = 0;
  double free_games_per_game = 0;
};
TopGameExpectation exact_top_game();

}  // namespace bv::game
