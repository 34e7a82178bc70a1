#pragma once
// BonusValue: a number that floats up from where it appeared, swaying from side to side, with
// its value on the object's label.
// Dormant: the level display shows its points without floating numbers, so no scene adds one.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bv::game {

class BonusValue : public Component {
 public:
  static constexpr float kSwayRate = 10;  // phase per second
  static constexpr float kRise = 15;      // layout units per second
  static constexpr float kSway = 0.5f;    // layout units either side

  Vec3 pos{};
  float startx = 0;
  float phase = 0;

  void SetValue(int32_t val);

  void start() override;
  void update() override;
};

}  // namespace bv::game
