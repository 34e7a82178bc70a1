/*
 * Each update compares the hover result with hand_, the last shape asked for, and calls the
 * platform only when the two differ.
 */
#include "src/scenes/lit_button_pointer.h"

#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/ui_input.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/game_button.h"

namespace bv::game {

bool LitButtonPointer::OverLitButton() {
  const Collider* collider = UiInput::hovered();
  // Hovering nothing, or a collider whose object has no GameButton, leaves this null and counts as
  // unlit.
  const auto* button = collider ? collider->game_object().get_component<GameButton>() : nullptr;
  return button && Buttons::LampState(button->ButtonID) != FlashState::OFF;
}

void LitButtonPointer::update() {
  const bool hand = OverLitButton();
  if (hand == hand_) return;
  hand_ = hand;
  Platform::get().set_pointer_shape(hand ? PointerShape::Hand : PointerShape::Arrow);
}

void LitButtonPointer::on_destroy() {
  if (hand_) Platform::get().set_pointer_shape(PointerShape::Arrow);
}

}  // namespace bv::game
