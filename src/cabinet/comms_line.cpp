#include "src/cabinet/comms_line.h"

#include "engine/core/game_object.h"
#include "engine/settings/settings_store.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

ClipRef comms_sound(bool on) {
  if (!BaseGame::instance) return nullptr;
  return on ? BaseGame::instance->Sfx_CommsOn : BaseGame::instance->Sfx_CommsOff;
}

}  // namespace

bool CommsLine::AlreadyShown(int32_t number) {
  return number != 0 && SettingsStore::get().get_int("messnumber", 0) >= number;
}

void CommsLine::ShowMessage(Label* label, int32_t number, const std::string& message) {
  if (AlreadyShown(number)) return;
  SettingsStore::get().set_int("messnumber", number);
  Present(label, message);
}

void CommsLine::QueueMessage(int32_t number, const std::string& message) {
  if (AlreadyShown(number)) return;
  auto& settings = SettingsStore::get();
  SettingsStore::Batch batch(settings);
  settings.set_int("messnumber", number);
  settings.set_int("messshow", 1);
  settings.set_string("message", message);
}

void CommsLine::CheckShowMessage(Label* label) {
  auto& settings = SettingsStore::get();
  if (settings.get_int("messshow", 0) <= 0) return;
  settings.set_int("messshow", 0);
  Present(label, settings.get_string("message", ""));
}

void CommsLine::Present(Label* label, const std::string& message) {
  if (!label) return D::warn("CommsLine: no comms label for \"{0}\"", message);
  label->text = message;
  auto* line = label->game_object().get_component<CommsLine>();
  if (!line) return D::warn("CommsLine: the comms label has no slide");
  line->SlideIn();
}

void CommsLine::SlideIn() {
  if (auto* tween = CommsTween.get()) {
    tween->set_enabled(true);
    tween->play_forward();
  }
  Sounds::PlaySFX(comms_sound(true));
  // A newer message gets its own full time in view.
  stop_routine(closing_);
  closing_ = start_routine(DelayedClose());
}

Routine CommsLine::DelayedClose() {
  co_await until([] { return SlideGlass::AtDestination; });
  co_await seconds(kShowSeconds);
  Sounds::PlaySFX(comms_sound(false));
  if (auto* tween = CommsTween.get()) tween->play_reverse();
}

}  // namespace bv::game
