#pragma once
// GameButton: one physical-looking panel button, a lamp and an input at once. It shows its off
// or lit sprite and reports presses and releases of the toolkit button on its object to
// `Notify` ("OnPressButton" / "OnReleaseButton" with its ButtonID). Its collider is its enabled
// switch: a disabled button takes no presses and ignores lamp changes. While nothing is drawn
// (World::drawn) the lamp keeps its state and leaves the sprite alone until drawing resumes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/sprite.h"
#include "src/cabinet/panel_types.h"

namespace bv::game {

class GameButton : public Component {
 public:
  Weak<Sprite> target;
  std::string OffSprite;
  std::string LitSprite;
  bool State = false;
  Weak<GameObject> Notify;
  Button ButtonID = Button::Start;

  void SetState(bool state);
  // The sprite shows the lamp's state.
  void UpdateImage();
  // New artwork; the sprite shows its off picture until the lamp next changes.
  void ChangeArt(std::string off, std::string lit);

  // True when the object has a collider and it is enabled; setting it redraws on a change.
  bool isEnabled() const;
  void SetEnabled(bool on);

  void OnPress();
  void OnRelease();

  // Hooks the toolkit button of this object; empty sprite names take the target's sprite.
  void awake() override;
  void on_drawn() override { show(); }

 private:
  void show();
  // The object's collider, found once (a button can be lit before its object first shows).
  Collider* collider() const;
  mutable Weak<Collider> collider_;
  bool shows_lit_ = false;  // what the sprite shows (or will, once drawn)
};

}  // namespace bv::game
