#pragma once
// Small motions the scenes hang on decorations. Angles are degrees, times seconds.
//   SpinObject  turns its object by SpinSpeed each second of real time, so it keeps turning
//               while the game's time stands still
//   Rotate      turns its object about its own y axis by rotationSpeed each second of game time
//   Follow      after every object has moved, sits at its target's x and y plus the offsets
// The world is drawn flat: a turn about y narrows a widget's width and one about x its height by
// the cosine of the angle, showing the shaded back once it faces away (engine/widgets/widget.h);
// a turn about z turns it on screen.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace bv::game {

class SpinObject : public Component {
 public:
  Vec3 SpinSpeed{};  // degrees per second about x, y and z

  void on_enable() override;
  void update() override;

 private:
  double last_real_time_ = 0;
};

class Rotate : public Component {
 public:
  float rotationSpeed = 10;  // degrees per second

  void update() override;
};

class Follow : public Component {
 public:
  Weak<GameObject> target;
  float xOffset = 2, yOffset = 2;  // world units

  void late_update() override;
};

}  // namespace bv::game
