/*
 * Runs the lights and the turning of a prize wheel. The owner calls RotateAndFlash and ChangeSpeed
 * frame by frame: the first moves WheelIndex by `speed`, the second sets that speed from the
 * distance left to ChosenStop. The angle falls as the wheel turns, so the distance shrinks to 0
 * and then jumps to 359. Nothing here clears RampDown, so the owner must do so before another
 * spin.
 */
#include "src/adverts/wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/random/random.h"

namespace bv::game {
namespace {

constexpr float kRampUnderSpeed = 142;
constexpr int32_t kRampDistance = 316;
constexpr float kFloorSpeed = 100;
constexpr float kRampFactor = 0.45f;
// Keeps the ramp speed above zero: at distance 0 it is still 6 × 0.45 = 2.7 degrees a second, so
// the wheel cannot stall short of its stop.
constexpr int32_t kRampSlack = 6;

// Corrects by one turn at most. The second test is no `else`, because a tiny negative angle plus
// 360 can round to exactly 360, which must become 0.
float wrapped(float angle) {
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

}  // namespace

void Wheel::find_parts(int segment_lights) {
  for (int i = 0; i < MAXBULBS; ++i) {
    GameObject* bulb = World::find("Sphere." + std::to_string(i + 1));
    // Names count from 1, the arrays from 0. A bulb not found leaves a null entry, which
    // BulbsPattern skips.
    Bulbs[size_t(i)] = bulb ? bulb->get_component<Sprite>() : nullptr;
    Glows[size_t(i)] = bulb ? bulb->find_child("bulb1") : nullptr;
  }
  SegLights.clear();
  for (int i = 0; i < segment_lights; ++i)
    SegLights.emplace_back(World::find("Spotlight" + std::to_string(i)));
  SegLightsOff();
}

void Wheel::BulbsAllOff() {
  BulbsPattern(0);
}

void Wheel::BulbsPattern(int32_t mask) {
  for (int i = 0; i < MAXBULBS; ++i) {
    const bool on = (mask >> i) & 1;
    if (auto* bulb = Bulbs[size_t(i)].get()) bulb->sprite_name = on ? BulbOn : BulbOff;
    if (auto* glow = Glows[size_t(i)].get()) glow->set_active(on);
  }
}

void Wheel::SegLight(int32_t index, bool on) {
  if (index < 0 || index >= int32_t(SegLights.size())) return;
  if (auto* light = SegLights[size_t(index)].get()) light->set_active(on);
}

void Wheel::SegLightsOff() {
  for (int32_t i = 0; i < int32_t(SegLights.size()); ++i) SegLight(i, false);
}

void Wheel::RotateAndFlash() {
  if (Time::time() > nexttime) {
    BulbsPattern(BulbMask);
    BulbMask = static_cast<int32_t>(static_cast<uint32_t>(BulbMask) << 1);
    // Every fourth bulb is lit. 0x08888888 shifts to 0x11111110; bit 28 is cleared and bit 0 set,
    // giving 0x01111111.
    if (BulbMask & BulbWrap) {
      BulbMask &= ~BulbWrap;
      BulbMask |= 1;
    }
    nexttime = Time::time() + BulbSpeed;
  }
  WheelIndex -= speed * Time::delta_time();
  ShowAngle();
}

void Wheel::ShowAngle() {
  WheelIndex = wrapped(WheelIndex);
  if (auto* object = WheelObject.get()) object->transform.local_euler = {0, 0, WheelIndex};
}

bool Wheel::ChangeSpeed(float pointer_offset, float deceleration) {
  SymPos = static_cast<int32_t>(std::fmod(WheelIndex + pointer_offset, 360.f));
  EndPos = static_cast<int32_t>(std::fmod(float(ChosenStop) + pointer_offset, 360.f));
  RunDistance = SymPos - EndPos;
  if (RunDistance < 0) RunDistance += 360;
  // Whole degrees are compared, and only in the ramp-down; otherwise a fast wheel passing over the
  // stop would halt there.
  if (static_cast<int32_t>(WheelIndex) == ChosenStop && RampDown) return true;
  if (RampDown) {
    // With 94 degrees left this gives 100 × 0.45 = 45 degrees a second; from 217 degrees upwards
    // the cap of 100 holds.
    speed = std::min(float(RunDistance + kRampSlack) * kRampFactor, kFloorSpeed);
    return false;
  }
  speed -= deceleration * Time::delta_time();
  // The ramp starts only just after the stop has gone by, leaving nearly a full turn to slow down
  // in. Until then the wheel coasts at no less than 100.
  if (speed <= kRampUnderSpeed && RunDistance > kRampDistance) {
    RampDown = true;
  } else if (speed < kFloorSpeed) {
    speed = kFloorSpeed;
  }
  return false;
}

int32_t Wheel::DrawAngle(int32_t from, int32_t to) {
  if (to >= from) return Random::range(from, to);
  // From 332 to 14 draws 332 to 373, and 373 becomes 13.
  const int32_t angle = Random::range(from, to + 360);
  return angle >= 360 ? angle - 360 : angle;
}

}  // namespace bv::game
