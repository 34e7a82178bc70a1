/*
 * Ties a toolkit button to a lamp sprite. Presses go out through Notify as messages carrying the
 * button's index, and lamp changes come in through SetState. Each change of picture goes through
 * show(), which leaves the sprite alone while nothing is drawn; shows_lit_ keeps the choice until
 * on_drawn calls it again.
 */
#include "src/cabinet/game_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/ui_button.h"
#include "src/cabinet/buttons.h"

namespace bv::game {

void GameButton::SetState(bool state) {
  State = state;
  UpdateImage();
}

void GameButton::UpdateImage() {
  shows_lit_ = State;
  show();
}

// State is left as it was, so a lit lamp shows its off picture until UpdateImage copies State into
// shows_lit_ again.
void GameButton::ChangeArt(std::string off, std::string lit) {
  OffSprite = std::move(off);
  LitSprite = std::move(lit);
  shows_lit_ = false;
  show();
}

void GameButton::show() {
  if (!World::drawn()) return;
  if (auto* sprite = target.get()) sprite->sprite_name = shows_lit_ ? LitSprite : OffSprite;
}

Collider* GameButton::collider() const {
  if (!collider_) collider_ = game_object().get_component<Collider>();
  return collider_.get();
}

bool GameButton::isEnabled() const {
  const auto* c = collider();
  return c && c->enabled();
}

void GameButton::SetEnabled(bool on) {
  auto* collider = this->collider();
  if (!collider || collider->enabled() == on) return;
  collider->set_enabled(on);
  UpdateImage();
}

void GameButton::OnPress() {
  if (auto* notify = Notify.get()) notify->send_message("OnPressButton", button_index(ButtonID));
}

void GameButton::OnRelease() {
  if (auto* notify = Notify.get()) notify->send_message("OnReleaseButton", button_index(ButtonID));
}

void GameButton::awake() {
  if (auto* sprite = target.get()) {
    if (OffSprite.empty()) OffSprite = sprite->sprite_name;
    if (LitSprite.empty()) LitSprite = sprite->sprite_name;
  }
  if (auto* button = game_object().get_component<bv::UIButton>()) {
    button->on_press = [this] { OnPress(); };
    button->on_release = [this] { OnRelease(); };
    // Asks the panel rather than State, so a flashing button counts as live in its dark phase too.
    button->live = [this] { return Buttons::LampState(ButtonID) != FlashState::OFF; };
  }
}

}  // namespace bv::game
