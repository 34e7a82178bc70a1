#pragma once
// The big-win celebration's art: the banner plate with the amount's window, the title of each
// size of win ("BIG WIN", "HUGE WIN", "MEGA WIN") and the coin of the shower.
#include "src/assets/atlas_builder.h"

namespace bv::game {

inline constexpr int kBigWinBannerW = 620, kBigWinBannerH = 230;
// The amount's window on the banner (centre, from the banner's centre, y up) and its size.
inline constexpr float kBigWinAmountY = -48, kBigWinAmountW = 360, kBigWinAmountH = 70;
inline constexpr int kBigWinTitleW = 560, kBigWinTitleH = 130;
inline constexpr int kCoinSize = 48;

void add_big_win_art(AtlasBuilder& atlas);

}  // namespace bv::game
