#pragma once
// QuickShadow: a shadow that lies on the ground under the object casting it. Each frame it casts
// a ray 1 unit straight down from that object against `layermask`. Over the ground (layer 9) it
// shows, sits where the ray landed and spreads with the height (scale (d + 1) × the caster's);
// over anything else it hides; with nothing below it stays as it was.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/ray_cast.h"

namespace bv::game {

class QuickShadow : public Component {
 public:
  static constexpr int kGroundLayer = 9;
  static constexpr float kReach = 1;  // world units below the caster

  Weak<GameObject> ParentToShadow;
  uint32_t layermask = kAllLayers;

  static constexpr bool kOnlyShows = true;
  void update() override;

 private:
  void show(bool on);
};

}  // namespace bv::game
