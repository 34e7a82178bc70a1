#include "src/cabinet/comms_line.h"

#include "engine/settings/settings_store.h"

namespace bv::game {
namespace {

bool already_shown(int32_t number) {
  return number != 0 && SettingsStore::get().get_int("messnumber", 0) >= number;
}

void show(Label* label, const std::string& message) {
  if (label) label->text = message;
}

}  // namespace

void CommsLine::ShowMessage(Label* label, int32_t number, const std::string& message) {
  if (already_shown(number)) return;
  SettingsStore::get().set_int("messnumber", number);
  show(label, message);
}

void CommsLine::QueueMessage(int32_t number, const std::string& message) {
  if (already_shown(number)) return;
  auto& settings = SettingsStore::get();
  settings.set_int("messnumber", number);
  settings.set_int("messshow", 1);
  settings.set_string("message", message);
}

void CommsLine::CheckShowMessage(Label* label) {
  auto& settings = SettingsStore::get();
  if (settings.get_int("messshow", 0) <= 0) return;
  settings.set_int("messshow", 0);
  show(label, settings.get_string("message", ""));
}

}  // namespace bv::game
