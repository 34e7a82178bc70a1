/*
 * Keeps Value, Angle and the turned object in step, whether the value is set by code or dragged.
 * SetValue() also computes Range, which OnDrag() relies on: while Range is 0, a drag changes Value
 * but not the angle.
 */
#include "src/cabinet/ui_volume_knob.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/ui_button.h"

namespace bv::game {

void UIVolumeKnob::SetValue(float val) {
  Value = val;
  Range = MaxAngle - MinAngle;
  // With the default limits Range is 270, so 0.5 gives -135; the offset of 135 then brings the
  // object to 0 degrees.
  Angle = -Range * val;
  turn();
}

void UIVolumeKnob::OnDrag(Vec2 delta) {
  Value = std::clamp(Value + kPerUnit * delta.y, 0.f, 1.f);
  Angle = -Value * Range;
  turn();
  if (auto* receiver = EventReceiver.get(); receiver && !EventFunction.empty())
    receiver->send_message(EventFunction, Value);
}

void UIVolumeKnob::awake() {
  auto* button = game_object().get_component<bv::UIButton>();
  if (!button) return;
  button->on_drag = [this](Vec2 pixels) { OnDrag(pixels_to_layout(pixels)); };
}

Vec2 UIVolumeKnob::pixels_to_layout(Vec2 pixels) const {
  // The toolkit gives pixels; the knob's layout units are its parent's, however the screen
  // fitting scales them.
  const GameObject* parent = game_object().parent();
  const Vec3 scale = parent ? parent->world_scale() : Vec3{1, 1, 1};
  const float per_world = 1 / Screen::pixels_per_unit();
  // An axis with zero scale reports no movement instead of dividing by zero.
  return {scale.x != 0 ? pixels.x * per_world / scale.x : 0,
          scale.y != 0 ? pixels.y * per_world / scale.y : 0};
}

void UIVolumeKnob::turn() {
  if (auto* target = TargetRotate.get())
    target->transform.local_euler = {0, 0, Angle + AngleOffset};
}

}  // namespace bv::game
