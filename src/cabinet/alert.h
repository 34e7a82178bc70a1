#pragma once
// Alert: the modal message box of the game scene, with a title, a text and two buttons. While a
// box is up the base-game flow is held. Anything below the scenes may raise it (the pots tell the
// player that the game server cannot be reached): AlertUser() opens the box unless one is up and
// the caller polls Pressed each frame until it is 1 (first button) or 2 (second button). The box
// is made from the prefab "AlertGUI", whose AlertGUI component carries the four labels and is
// told of the presses by its two buttons.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"

namespace bv::game {

class AlertGUI : public Component {
 public:
  static constexpr const char* kPrefab = "AlertGUI";

  Weak<Label> LabelTitle, LabelDesc, LabelButton1, LabelButton2;
  bool pressed1 = false, pressed2 = false;

  void SetDetails(const std::string& title, const std::string& desc, const std::string& button1,
                  const std::string& button2);
  void Button1() { pressed1 = true; }
  void Button2() { pressed2 = true; }
};

class Alert : public Component {
 public:
  static inline Alert* instance = nullptr;
  // 0 no answer yet, 1 the first button, 2 the second; back to 0 when a new box opens.
  static inline int32_t Pressed = 0;
  bool ShowingAlert = false;

  static Alert* Instance() { return instance; }
  // Opens the box unless one is up (or there is no Alert); returns the current Pressed.
  static int32_t AlertUser(const std::string& title, const std::string& desc,
                           const std::string& button1, const std::string& button2);
  static bool showing() { return instance && instance->ShowingAlert; }
  // The open box, or null.
  static AlertGUI* box() { return instance ? instance->box_.get() : nullptr; }

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  Routine ShowAlert(std::string title, std::string desc, std::string button1, std::string button2);
  Weak<AlertGUI> box_;
};

}  // namespace bv::game
