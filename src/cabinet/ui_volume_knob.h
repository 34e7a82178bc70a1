#pragma once
// UIVolumeKnob: a rotary control for a volume from 0 to 1. Dragging the pointer up turns it
// clockwise over its travel (0.01 per layout unit; sideways movement does nothing) and reports
// the new value to the method EventFunction of EventReceiver; SetValue turns it silently.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace bv::game {

class UIVolumeKnob : public Component {
 public:
  static constexpr float kPerUnit = 0.01f;

  // Set in the scene.
  Weak<GameObject> TargetRotate;
  Weak<GameObject> EventReceiver;
  std::string EventFunction;
  float MinAngle = -135;
  float MaxAngle = 135;
  float AngleOffset = 135;

  float Value = 0;
  float Angle = 0;
  float Range = 0;

  void SetValue(float val);
  // This frame's movement of the dragging pointer, in layout units.
  void OnDrag(Vec2 delta);

  // Hooks the drag of the toolkit button on this object.
  void awake() override;

 private:
  Vec2 pixels_to_layout(Vec2 pixels) const;
  void turn();
};

}  // namespace bv::game
