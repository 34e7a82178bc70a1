#include "src/scenes/motion_behaviours.h"

#include <cmath>

#include "engine/core/clock.h"

namespace bv::game {
namespace {

// Kept within one turn, so a decoration spinning for days loses no precision.
float wrapped(float degrees) {
  return std::fmod(degrees, 360.f);
}

}  // namespace

void SpinObject::on_enable() {
  // Hidden time is not spun through: the step starts again when it shows.
  last_real_time_ = Time::real_time();
}

void SpinObject::update() {
  const double now = Time::real_time();
  const auto step = static_cast<float>(now - last_real_time_);
  last_real_time_ = now;
  Vec3& euler = transform().local_euler;
  euler = {wrapped(euler.x + SpinSpeed.x * step), wrapped(euler.y + SpinSpeed.y * step),
           wrapped(euler.z + SpinSpeed.z * step)};
}

void Rotate::update() {
  float& turn = transform().local_euler.y;
  turn = wrapped(turn + rotationSpeed * Time::delta_time());
}

void Follow::late_update() {
  const GameObject* followed = target.get();
  if (!followed) return;
  const Vec3 at = followed->world_position();
  game_object().set_world_position({at.x + xOffset, at.y + yOffset, -1});
}

}  // namespace bv::game
