/*
 * Turns a prize wheel to a stop fixed before the spin while the bulbs chase round its rim. After
 * spin_to has set the target, each frame's rotate_and_chase moves the angle at the current speed,
 * and change_speed then sets the speed for the next frame. The slow-down and the light lookup both
 * measure in the light frame, the wheel's angle plus the pointer offset.
 */
#include "src/cabinet/wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/random/random.h"

namespace bv::game {
namespace {

float wrapped(float angle) {
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

int32_t light_frame(float angle, float offset) {
  return static_cast<int32_t>(std::fmod(angle + offset, 360.f));
}

}  // namespace

int32_t choose_stop_angle(int32_t first, int32_t end) {
  if (end < first) {
    // For 350 to 10 the draw runs from 350 to 369, and a drawn 365 becomes 5.
    const int32_t drawn = Random::range(first, end + 360);
    return drawn >= 360 ? drawn - 360 : drawn;
  }
  return Random::range(first, end);
}

void WheelMechanism::find_parts(const std::string& bulb_prefix, const std::string& glow_name,
                                const std::string& light_prefix) {
  Bulbs.assign(kBulbs, {});
  Glows.assign(kBulbs, {});
  SegLights.assign(kLights, {});
  for (int i = 0; i < kBulbs; ++i) {
    auto* bulb = World::find(bulb_prefix + std::to_string(i + 1));
    if (!bulb) continue;
    Bulbs[size_t(i)] = bulb->get_component<Sprite>();
    Glows[size_t(i)] = bulb->find_child(glow_name);
  }
  for (int j = 0; j < kLights; ++j)
    SegLights[size_t(j)] = World::find(light_prefix + std::to_string(j));
}

void WheelMechanism::rotate_and_chase(float dt) {
  if (Time::reached(nexttime)) {
    bulbs_pattern(BulbMask);
    BulbMask <<= 1;
    // Four shifts turn 0x01111111 into 0x11111110; bit 28 then moves to bit 0, which gives
    // 0x01111111 again.
    if (BulbMask & BulbWrap) BulbMask = (BulbMask & ~BulbWrap) | 1;
    nexttime = Time::time() + BulbSpeed;
  }
  WheelIndex = wrapped(WheelIndex - speed * dt);
  show_angle();
}

bool WheelMechanism::change_speed(float dt) {
  SymPos = light_frame(WheelIndex, feel_.pointer_offset);
  EndPos = light_frame(float(ChosenStop), feel_.pointer_offset);
  RunDistance = SymPos - EndPos;
  if (RunDistance < 0) RunDistance += 360;
  if (static_cast<int32_t>(WheelIndex) == ChosenStop && RampDown) return true;
  if (RampDown) {
    // At 300 degrees to go the formula gives 137.7, held to 100; at 100 degrees it gives 47.7.
    speed = std::min((float(RunDistance) + kRampPad) * kRampGain, kFloorSpeed);
    return false;
  }
  speed -= feel_.slow_down * dt;
  // So long a distance occurs only shortly after the stop has been passed, which leaves the ramp
  // most of a turn; until then the floor speed keeps the wheel moving.
  if (speed <= kRampStartSpeed && RunDistance > kRampDistance) {
    RampDown = true;
  } else if (speed < kFloorSpeed) {
    speed = kFloorSpeed;
  }
  return false;
}

void WheelMechanism::spin_to(int32_t stop_angle) {
  ChosenStop = stop_angle;
  speed = kSpinSpeed;
  // Left true from the last spin, this would make change_speed replace the full speed with the
  // ramp at once.
  RampDown = false;
}

int32_t WheelMechanism::light_under_pointer() const {
  // At angle 30 with offset 11.25 the frame is 41, which gives light 1.
  return static_cast<int32_t>(float(light_frame(WheelIndex, feel_.pointer_offset)) / 22.5f);
}

void WheelMechanism::bulbs_pattern(int32_t mask) {
  for (size_t i = 0; i < Bulbs.size(); ++i) {
    const bool on = (mask >> i) & 1;
    if (auto* bulb = Bulbs[i].get()) bulb->sprite_name = on ? BulbOn : BulbOff;
    if (i < Glows.size()) {
      if (auto* glow = Glows[i].get()) glow->set_active(on);
    }
  }
}

void WheelMechanism::set_light(int32_t light, bool on) {
  if (light < 0 || size_t(light) >= SegLights.size()) return;
  if (auto* object = SegLights[size_t(light)].get()) object->set_active(on);
}

void WheelMechanism::lights_all_off() {
  for (size_t j = 0; j < SegLights.size(); ++j) set_light(int32_t(j), false);
}

void WheelMechanism::show_angle() {
  if (auto* wheel = Wheel.get()) wheel->transform.local_euler = {0, 0, WheelIndex};
}

}  // namespace bv::game
