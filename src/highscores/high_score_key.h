#pragma once
// The press of one key of the on-screen keyboard: the key dips and comes back up 0.1 s later.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bv::game {

class HighScoreKey : public Component {
 public:
  // How far a pressed key dips, in layout units.
  static constexpr float kDip = 6;
  static constexpr double kDownSeconds = 0.1;

  Vec3 StartPos{};
  double uptime = 0;
  bool hit = false;

  void HitKey(Vec3 normal = {});
  void start() override;
  void update() override;
};

}  // namespace bv::game
