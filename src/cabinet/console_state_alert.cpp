/*
 * Adds an "alert" object to the console's state line, read from the alert box when the field is
 * asked for; without a box or one of its labels, the title or text is an empty string and the
 * field stays.
 */
#include "src/cabinet/console_state_alert.h"

#include "src/cabinet/alert.h"

namespace bv::game {

void register_alert_console(Console& console) {
  console.add_state("alert", [] {
    const AlertGUI* box = Alert::box();
    const Label* title = box ? box->LabelTitle.get() : nullptr;
    const Label* text = box ? box->LabelDesc.get() : nullptr;
    return nlohmann::json{{"showing", Alert::showing()},
                          {"title", title ? title->text : ""},
                          {"text", text ? text->text : ""},
                          {"pressed", Alert::Pressed}};
  });
}

}  // namespace bv::game
