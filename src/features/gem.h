#pragma once
// Gem: the behaviour of a pick-a-win gem (on the gem part, beside its physics body). It is
// dropped onto the tray under gravity, flown to a pay point when its tray is taken, then dropped
// a little and left spinning in place while it is paid.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/physics_body.h"
#include "engine/core/routine.h"
#include "engine/widgets/tweens.h"

namespace bv::game {

class Gem : public Component {
 public:
  static constexpr double kSpinAfter = 0.5;

  Vec3 StartRotation{};
  Weak<TweenRotation> RotationTween;  // set in the gem resource
  Weak<TweenPosition> PositionTween;  // set in the gem resource
  bool spin = false;
  Vec3 SpinSpeed{0, 120, 0};  // degrees per second about each axis
  double _timeAtLastFrame = 0, _timeAtCurrentFrame = 0, deltaTime = 0;

  void SetPosition(Vec3 pos);
  void RotateToStartingState(Vec3 DestPos);
  void DropNow();
  void SpinNow();

  void awake() override;
  void update() override;

 private:
  PhysicsBody* body() const;
  Routine SpinLater();
};

}  // namespace bv::game
