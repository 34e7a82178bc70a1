/*
 * Moves a gem by physics or by tweens, and switches the body off before a tween or the spin takes
 * over its pose. DropNow lets it fall and starts SpinLater, which ends in SpinNow; from then on
 * update turns it each frame. RotateToStartingState flies it to a point while turning it back to
 * the rotation that awake saved.
 */
#include "src/features/gem.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace bv::game {

PhysicsBody* Gem::body() const {
  return game_object().get_component<PhysicsBody>();
}

void Gem::awake() {
  StartRotation = transform().local_euler;
}

void Gem::SetPosition(Vec3 pos) {
  game_object().set_world_position(pos);
}

void Gem::RotateToStartingState(Vec3 DestPos) {
  if (auto* b = body()) {
    b->use_gravity = false;
    b->is_kinematic = true;
    b->velocity = {};
  }
  if (auto* r = RotationTween.get()) {
    r->from = transform().local_euler;
    r->to = StartRotation;
    r->sample(0);
    r->play_forward();
  }
  if (auto* p = PositionTween.get()) {
    // The tween moves the local position: the destination is turned into the parent's terms.
    const Vec3 world_now = game_object().world_position();
    p->from = transform().local_position;
    // Placing the gem there briefly makes the engine work out the local position: under an
    // unturned, unscaled parent at (2, 0, 0), DestPos (5, 1, 0) gives (3, 1, 0).
    game_object().set_world_position(DestPos);
    p->to = transform().local_position;
    game_object().set_world_position(world_now);
    p->sample(0);
    p->play_forward();
  }
}

void Gem::DropNow() {
  if (auto* b = body()) {
    // Only y stays free, so the gem falls straight down.
    b->lock_position = {true, false, true};
    b->lock_rotation = AxisLocks::all();
    b->use_gravity = true;
    b->is_kinematic = false;
  }
  start_routine(SpinLater());
}

Routine Gem::SpinLater() {
  co_await seconds(kSpinAfter);
  SpinNow();
}

void Gem::SpinNow() {
  if (auto* b = body()) {
    b->lock_position = AxisLocks::all();
    b->use_gravity = false;
    b->is_kinematic = true;
    b->velocity = {};
  }
  spin = true;
  // Without this the first turn would cover all the time since the last reading.
  _timeAtLastFrame = Time::real_time();
}

void Gem::update() {
  if (!spin) return;
  _timeAtCurrentFrame = Time::real_time();
  deltaTime = _timeAtCurrentFrame - _timeAtLastFrame;
  _timeAtLastFrame = _timeAtCurrentFrame;
  // At 120 degrees per second a 0.05 s frame adds 6 degrees.
  transform().local_euler = transform().local_euler + SpinSpeed * static_cast<float>(deltaTime);
}

}  // namespace bv::game
