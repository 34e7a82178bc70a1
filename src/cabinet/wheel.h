#pragma once
// WheelMechanism: the one lit prize wheel of the game, shared by the top game's wheel and the
// shop's advert wheel. It owns what both wheels do alike: the chase of the bulbs round the rim,
// the segment lights, the turn of the wheel object, the slow-down towards a stop chosen before
// the spin, and the draw of that stop inside a prize area. What a wheel pays, its tables and its
// states stay with the wheel that uses it, which reaches these fields through its `wheel`.
//
// Angles are degrees, 0 to below 360; the wheel turns by decreasing its angle. One frame of a
// spin is `rotate_and_chase()` then `change_speed()`, which reports the stop.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/widgets/sprite.h"

namespace bv::game {

// How one wheel slows: the pointer's offset into the first segment (the light frame) and the
// deceleration before the final ramp-down, in degrees per second per second.
struct WheelFeel {
  float pointer_offset = 11.25f;
  float slow_down = 60;
};

// A uniform whole angle in the area [first, end) of a wheel; an area whose end is below its
// first angle wraps through 0 (350 … 10 gives 350 … 359 or 0 … 9).
int32_t choose_stop_angle(int32_t first, int32_t end);

class WheelMechanism {
 public:
  static constexpr int kBulbs = 25;
  static constexpr int kLights = 16;
  // Speeds in degrees per second: the spin's start, the floor before the ramp-down, and the
  // speed at or below which the ramp-down may begin.
  static constexpr float kSpinSpeed = 300, kFloorSpeed = 100, kRampStartSpeed = 142;
  // The ramp-down begins only when the stop is more than this far ahead, and then runs at
  // (distance + 6) × 0.45, so it creeps at 2.7 degrees per second at the stop.
  static constexpr int32_t kRampDistance = 316;
  static constexpr float kRampPad = 6, kRampGain = 0.45f;

  explicit WheelMechanism(WheelFeel feel = {}) : feel_(feel) {}

  // Set up by the wheel's owner from its scene: the turning object, the bulbs (their sprites
  // and glows, bulb i + 1 at index i), the segment lights, and the bulbs' two sprite names.
  Weak<GameObject> Wheel;
  std::vector<Weak<Sprite>> Bulbs;
  std::vector<Weak<GameObject>> Glows;
  std::vector<Weak<GameObject>> SegLights;
  std::string BulbOn = "BulbOn", BulbOff = "BulbOff";

  // The chase: bit i lights bulb i + 1; the pattern shifts one bulb every `BulbSpeed` seconds
  // and the bit at `BulbWrap` comes back as bit 0.
  int32_t BulbMask = 0x11111111;
  int32_t BulbWrap = 0x10000000;
  float BulbSpeed = 0.1f;
  double nexttime = 0;

  float WheelIndex = 0;    // the angle: degrees, 0 to below 360
  float speed = 10;        // degrees per second
  int32_t ChosenStop = 0;  // the whole angle the spin ends on
  int32_t RunDistance = 0, SymPos = 0, EndPos = 0;
  bool RampDown = false;

  // Finds bulbs named `bulb_prefix` 1 … 25 (each with its glow child `glow_name`) and lights
  // named `light_prefix` 0 … 15 below the scene's roots; missing ones stay null.
  void find_parts(const std::string& bulb_prefix, const std::string& glow_name,
                  const std::string& light_prefix);

  // One frame while the wheel shows: a chase step when due, the angle turned by speed × dt and
  // the wheel object rotated to it.
  void rotate_and_chase(float dt);
  // One frame of the slow-down, after rotate_and_chase(); true once the wheel stands on `stop`.
  bool change_speed(float dt);
  // Starts a spin towards `stop_angle`: full speed, ramp-down cleared.
  void spin_to(int32_t stop_angle);

  // The light under the pointer in the light frame, 0 … 15.
  int32_t light_under_pointer() const;

  void bulbs_pattern(int32_t mask);
  void bulbs_all_off() { bulbs_pattern(0); }
  void set_light(int32_t light, bool on);
  void lights_all_off();

  const WheelFeel& feel() const { return feel_; }

 private:
  void show_angle();
  WheelFeel feel_;
};

}  // namespace bv::game
