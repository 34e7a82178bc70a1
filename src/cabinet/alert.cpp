/*
 * Raises one modal box at a time and turns its two button flags into an answer that the caller
 * polls. AlertUser clears Pressed and starts ShowAlert, which makes the box, looks at its flags
 * once a frame and writes 1 or 2 into Pressed. Once a box has closed, another AlertUser call wipes
 * the answer and opens a new box, so the caller has to read Pressed first.
 */
#include "src/cabinet/alert.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/core/cycle_flags.h"

namespace bv::game {

void AlertGUI::SetDetails(const std::string& title, const std::string& desc,
                          const std::string& button1, const std::string& button2) {
  if (auto* l = LabelTitle.get()) l->text = title;
  if (auto* l = LabelDesc.get()) l->text = desc;
  if (auto* l = LabelButton1.get()) l->text = button1;
  if (auto* l = LabelButton2.get()) l->text = button2;
}

int32_t Alert::AlertUser(const std::string& title, const std::string& desc,
                         const std::string& button1, const std::string& button2) {
  if (instance && !instance->ShowingAlert) {
    Pressed = 0;
    instance->start_routine(instance->ShowAlert(title, desc, button1, button2));
  }
  return Pressed;
}

// The strings are taken by value so that the coroutine frame owns them; references could dangle
// once AlertUser has returned.
Routine Alert::ShowAlert(std::string title, std::string desc, std::string button1,
                         std::string button2) {
  // Lives in the coroutine frame, so the hold lasts through every wait until the routine ends.
  FlowHold hold("alert");
  ShowingAlert = true;
  GameObject* object = World::instantiate(AlertGUI::kPrefab, {0, 0, 0});
  AlertGUI* gui = object ? object->get_component_in_children<AlertGUI>(true) : nullptr;
  if (gui) {
    gui->SetDetails(title, desc, button1, button2);
    gui->pressed1 = gui->pressed2 = false;
  }
  box_ = gui;
  while (true) {
    if (!box_) {
      Pressed = 2;  // a box that cannot be shown counts as its second, going-on button
      break;
    }
    if (box_->pressed1) {
      Pressed = 1;
      break;
    }
    if (box_->pressed2) {
      Pressed = 2;
      break;
    }
    co_await next_frame();
  }
  ShowingAlert = false;
  if (object && box_) World::destroy(object);
  box_ = nullptr;
}

void Alert::start() {
  if (!claim_singleton(instance, this, "Alert ")) return;
  ShowingAlert = false;
  Pressed = 0;
}

void Alert::reset() {
  instance = nullptr;
  Pressed = 0;
}

}  // namespace bv::game
