#pragma once
// MineCart: a cart of the jewel train. Loaded with up to two gems it runs along the track at a
// constant speed; told to stop, it runs on to its stopping point and stands (one already past it
// stops where it is). A cart that runs off the end of the track is back at the start, empty.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/spline_path.h"
#include "src/rules/jewel_train_tables.h"

namespace bv::game {

class MineCart : public Component, public MineCartTables {
 public:
  enum State : int32_t { IDLE = 0, RUNNING = 1, STOPPING = 2 };
  static constexpr float kLookAhead = 0.98f;  // track units between the cart's two markers
  static constexpr std::array<const char*, 6> GemNames{
      "Empty", "Gem2_Citrine", "Gem2_Topaz", "Gem2_Emerald", "Gem2_Ruby", "Gem2_Diamond"};

  // Set in the scene. The track's points are in the units of the cart's parent.
  std::shared_ptr<const SplinePath> spline;
  float Speed = kSpeed;
  std::array<Weak<GameObject>, 2> GemDropPoints;
  Weak<GameObject> Point1, Point2;
  Vec3 Scale{5, 5, 5};

  // Set by the code.
  float PathLength = 0;
  float PosOnPath = 0;
  Vec3 P1{}, P2{};
  State state = IDLE;
  float StopPoint = 0;
  int32_t CargoIdx1 = 0, CargoIdx2 = 0;
  Weak<GameObject> Cargo1, Cargo2;

  void LoadCart(int32_t Idx1, int32_t Idx2, float stoppoint);
  int32_t CartValue() const;
  // The cart as a stored train had it: its state, cargo and place on the track.
  void Restore(State s, int32_t Idx1, int32_t Idx2, float pos, float stoppoint);

  void awake() override;
  void update() override;
  // Moves the cart `seconds` along the track (update() does it by the frame step).
  void advance(float seconds);

 private:
  void move(float seconds);
  void place();
  void empty();
};

}  // namespace bv::game
