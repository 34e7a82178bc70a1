#pragma once
// A lit prize wheel: 25 chasing bulbs round its rim, numbered segment lights, and a wheel that
// turns by `speed` degrees a second, slows down and stops at a chosen angle. The game that owns
// it decides the stop and what each segment pays.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/widgets/sprite.h"

namespace bv::game {

class Wheel {
 public:
  static constexpr int MAXBULBS = 25;

  // Found by find_parts: "Sphere.1" … "Sphere.25" with their glow child "bulb1", and the
  // segment lights "Spotlight0" … The wheel object itself is set by the owner.
  std::array<Weak<Sprite>, MAXBULBS> Bulbs;
  std::array<Weak<GameObject>, MAXBULBS> Glows;
  std::vector<Weak<GameObject>> SegLights;
  Weak<GameObject> WheelObject;
  std::string BulbOn = "BulbOn", BulbOff = "BulbOff";

  int32_t BulbMask = 0x11111111;
  int32_t BulbWrap = 0x10000000;  // the chase cycles through bits 0 to 27
  float BulbSpeed = 0.1f;         // seconds between chase steps
  double nexttime = 0;
  float WheelIndex = 0;  // degrees, 0 to below 360
  float speed = 1;       // degrees per second
  int32_t ChosenStop = 0;
  int32_t RunDistance = 0, SymPos = 0, EndPos = 0;
  bool RampDown = false;

  void find_parts(int segment_lights);
  void BulbsAllOff();
  void BulbsPattern(int32_t mask);
  void SegLight(int32_t index, bool on);
  void SegLightsOff();
  // One frame: the bulb chase steps when due, the wheel turns by speed × frame time.
  void RotateAndFlash();
  // The wheel's rotation shown, with its angle brought into 0 … 360.
  void ShowAngle();
  // One frame of the slow-down towards ChosenStop; true when the wheel has stopped there.
  // `pointer_offset` is the shift from a segment's edge to its middle, `deceleration` the
  // loss of speed per second before the ramp-down.
  bool ChangeSpeed(float pointer_offset, float deceleration);
  // A whole angle drawn uniformly from `from` up to `to` (excluded); when `to` is below `from`
  // the range wraps through 0.
  static int32_t DrawAngle(int32_t from, int32_t to);
};

}  // namespace bv::game
