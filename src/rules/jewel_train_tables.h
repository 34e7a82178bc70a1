#pragma once
// The jewel train's fixed tables and timing: the carts' gem values, the draw of a cart's cargo
// for 3, 4 and 5 feature symbols, where each cart stops, and the times and speed that (with the
// track, jewel_train_track.h) decide when a cart runs off the end. The feature
// (JewelTrainFeaturePreFab, MineCart) and the exact report read them.
#include <array>
#include <cstdint>

#include "src/core/control.h"

namespace bv::game {

struct MineCartTables {
  static constexpr std::array<int32_t, 6> Values{0, 5, 10, 15, 50, 100};
  static constexpr float kSpeed = 1.5f;  // track units per second
};

struct JewelTrainTables {
  static constexpr int kCarts = 3;
  static constexpr double kLoadGap = 0.48, kCycleGap = 2.25;
  static constexpr float kRideSeconds = 21;  // the time the player has
  static constexpr std::array<float, kCarts> StopingPoints{6.81f, 4.81f, 2.87f};
  using CargoTable = std::array<TABLEDEC_TAB, 6>;
  static constexpr CargoTable Feature_3oak{
      {{0, 500}, {1, 200}, {2, 150}, {3, 100}, {4, 25}, {5, 25}}};
  static constexpr CargoTable Feature_4oak{
      {{0, 250}, {1, 300}, {2, 250}, {3, 100}, {4, 50}, {5, 50}}};
  static constexpr CargoTable Feature_5oak{
      {{0, 0}, {1, 250}, {2, 250}, {3, 200}, {4, 200}, {5, 100}}};

  static constexpr const CargoTable& table(int32_t oak) {
    return by_oak(oak, Feature_3oak, Feature_4oak, Feature_5oak);
  }
};

}  // namespace bv::game
