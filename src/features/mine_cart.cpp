/*
 * Carries up to two gems along the spline and keeps the cart's state. LoadCart sets it running,
 * move advances it, and passing the end empties it and makes it idle for the next load. Once the
 * state is STOPPING, the cart rolls on only until it reaches StopPoint. The value comes from the
 * cargo indexes, so it holds even where no gem object was made.
 */
#include "src/features/mine_cart.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/core/developer_switches.h"

namespace bv::game {
namespace {

GameObject* load_gem(int32_t idx, GameObject* drop_point, GameObject& cart, Vec3 scale) {
  if (idx <= 0 || idx >= static_cast<int32_t>(MineCart::GemNames.size())) return nullptr;
  // Nothing draws in fast auto-play: the cargo index is all the cart needs.
  if (DeveloperSwitches::InFastAuto) return nullptr;
  // The cart is the parent, so the gem travels and tilts with it.
  GameObject* gem = World::instantiate(MineCart::GemNames[size_t(idx)], {}, &cart);
  if (!gem) return nullptr;
  gem->transform.local_position = drop_point ? drop_point->transform.local_position : Vec3{};
  gem->transform.local_scale = scale;
  return gem;
}

}  // namespace

void MineCart::awake() {
  PathLength = spline ? spline->length() : 0;
  PosOnPath = 0;
  state = IDLE;
  place();
}

// Expects an idle, empty cart at the start of the track: it neither destroys old gems nor resets
// PosOnPath, as move has done both.
void MineCart::LoadCart(int32_t Idx1, int32_t Idx2, float stoppoint) {
  StopPoint = stoppoint;
  CargoIdx1 = Idx1;
  CargoIdx2 = Idx2;
  Cargo1 = load_gem(Idx1, GemDropPoints[0].get(), game_object(), Scale);
  Cargo2 = load_gem(Idx2, GemDropPoints[1].get(), game_object(), Scale);
  state = RUNNING;
}

void MineCart::Restore(State s, int32_t Idx1, int32_t Idx2, float pos, float stoppoint) {
  empty();
  if (s != IDLE) LoadCart(Idx1, Idx2, stoppoint);
  // Set after LoadCart, which leaves the cart RUNNING and would overwrite a stored STOPPING.
  state = s;
  PosOnPath = pos;
  place();
}

int32_t MineCart::CartValue() const {
  return Values[size_t(CargoIdx1)] + Values[size_t(CargoIdx2)];
}

void MineCart::update() {
  advance(Time::delta_time());
}

void MineCart::advance(float seconds) {
  // With a stop at 6.81, a cart at 5 rolls on to the first frame at or past it, while one at 9
  // stays there.
  if (state == RUNNING || (state == STOPPING && PosOnPath < StopPoint)) move(seconds);
}

void MineCart::empty() {
  for (auto* cargo : {&Cargo1, &Cargo2}) {
    if (auto* gem = cargo->get()) World::destroy(gem);
    *cargo = nullptr;
  }
  CargoIdx1 = CargoIdx2 = 0;
}

void MineCart::move(float seconds) {
  PosOnPath += Speed * seconds;
  if (PosOnPath > PathLength) {
    PosOnPath = 0;
    state = IDLE;
    empty();
  }
  place();
}

// On the track at PosOnPath, tilted along it towards the marker ahead.
void MineCart::place() {
  if (!spline) return;
  P1 = spline->position_at(PosOnPath);
  P2 = spline->position_at(PosOnPath + kLookAhead);
  transform().local_position = P1;
  if (auto* p = Point1.get()) p->transform.local_position = P1;
  if (auto* p = Point2.get()) p->transform.local_position = P2;
  const Vec3 ahead = P2 - P1;
  // Two equal points give no direction, so the last tilt is kept. A step of (1, -1) gives -45
  // degrees.
  if (ahead.x != 0 || ahead.y != 0)
    transform().local_euler.z = std::atan2(ahead.y, ahead.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace bv::game
