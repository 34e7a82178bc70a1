#include "src/cabinet/comms_line.h"

#include "engine/core/game_object.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

Label* comms_label() {
  return CommsLine::instance ? CommsLine::instance->CommsLabel.get() : nullptr;
}

}  // namespace

bool CommsLine::AlreadyShown(int32_t number) {
  return number != 0 && SettingsStore::get().get_int("messnumber", 0) >= number;
}

void CommsLine::ShowMessage(int32_t number, const std::string& message) {
  if (AlreadyShown(number)) return;
  SettingsStore::get().set_int("messnumber", number);
  Present(message);
}

void CommsLine::QueueMessage(int32_t number, const std::string& message) {
  if (AlreadyShown(number)) return;
  auto& settings = SettingsStore::get();
  SettingsStore::Batch batch(settings);
  settings.set_int("messnumber", number);
  settings.set_int("messshow", 1);
  settings.set_string("message", message);
}

void CommsLine::CheckShowMessage() {
  auto& settings = SettingsStore::get();
  if (settings.get_int("messshow", 0) <= 0) return;
  settings.set_int("messshow", 0);
  Present(settings.get_string("message", ""));
}

void CommsLine::SetText(const std::string& text) {
  if (auto* label = comms_label()) label->text = text;
}

std::string CommsLine::Text() {
  auto* label = comms_label();
  return label ? label->text : std::string();
}

void CommsLine::Present(const std::string& message) {
  Label* label = comms_label();
  if (!label) return D::warn("CommsLine: no comms label for \"{0}\"", message);
  label->text = message;
  instance->SlideIn();
}

void CommsLine::SlideIn() {
  if (auto* tween = CommsTween.get()) {
    tween->set_enabled(true);
    tween->play_forward();
  }
  Sounds::PlaySFX(Sfx_CommsOn);
  // A newer message gets its own full time in view.
  stop_routine(closing_);
  closing_ = start_routine(DelayedClose());
}

Routine CommsLine::DelayedClose() {
  co_await until([] { return SlideGlass::AtDestination; });
  co_await seconds(kShowSeconds);
  Sounds::PlaySFX(Sfx_CommsOff);
  if (auto* tween = CommsTween.get()) tween->play_reverse();
}

}  // namespace bv::game
