#pragma once
// A small scene that exercises the loop until the game's scenes exist: labels, a picture and
// sprites drawn by code, a button that chimes and counts its presses, tweens and a
// routine-driven clock.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/label.h"

namespace bv::demo {

inline constexpr const char* kSceneName = "DemoScene";
inline constexpr const char* kButtonName = "Button_Count";

// Registers the scene (and puts its art in the "Demo" atlas).
void register_scene();

// Counts the presses of the demo button and shows the count.
class PressCounter : public Component {
 public:
  int presses = 0;
  Weak<Label> label;

  void count();
};

// Scales its object every frame so a 1024 × 768 layout fills the screen (stretched sideways
// off 4:3), from the moment it is created.
class FitLayout : public Component {
 public:
  void awake() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
};

// Shows the game time on its label, ten times a second, from a routine.
class Clock : public Component {
 public:
  Weak<Label> label;
  void start() override;

 private:
  static Routine tick(Weak<Label> label);
};

// Sweeps its sprite's fill round once every `period` seconds.
class FillSweep : public Component {
 public:
  float period = 3;
  void update() override;
};

}  // namespace bv::demo
