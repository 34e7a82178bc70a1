/*
 * Moves its object a little each frame: the climb adds up in pos.y, while x is worked out afresh
 * from startx, so the sway cannot drift.
 */
#include "src/cabinet/bonus_value.h"

#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/widgets/label.h"

namespace bv::game {

void BonusValue::SetValue(int32_t val) {
  if (auto* label = game_object().get_component<Label>()) label->text = std::to_string(val);
}

void BonusValue::start() {
  pos = transform().local_position;
  startx = pos.x;
  phase = 0;
}

void BonusValue::update() {
  const float dt = Time::delta_time();
  // In radians: at 10 a second, one full sway takes about 0.63 s.
  phase += kSwayRate * dt;
  pos.y += kRise * dt;
  pos.x = startx + kSway * std::sin(phase);
  transform().local_position = pos;
}

}  // namespace bv::game
