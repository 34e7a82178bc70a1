#include "src/cabinet/comms_line.h"

#include "engine/core/game_object.h"
#include "engine/settings/settings_store.h"
#include "src/assets/text.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"

namespace bv::game {
namespace {

Label* comms_label() {
  return CommsLine::instance ? CommsLine::instance->CommsLabel.get() : nullptr;
}

// The ink width of `text` in the window's bold face at `height`.
float ink_width(const std::string& text, float height) {
  return static_cast<float>(text_mask(text, {0, 0}, {Face::Bold, height}).box().width());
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
  if (!instance) return;
  instance->resting_ = text;
  if (!instance->message_showing_) instance->show(text);
}

void CommsLine::show(const std::string& text) {
  Label* label = CommsLabel.get();
  if (!label || label->text == text) return;
  if (full_height_ == 0) full_height_ = label->line_height;
  label->text = text;
  // A long line (a long player name, a big amount) is set smaller to stay inside the bar, with
  // a margin as the window's text runs a little wider than its ink; the ink does not shrink
  // quite in proportion (glyphs snap to pixels), so it is measured again.
  const float room = label->size.x * kFitShare;
  float height = full_height_;
  for (int tries = 0; tries < 4 && !text.empty(); ++tries) {
    const float ink = ink_width(text, height);
    if (ink <= room) break;
    height *= room / ink;
  }
  label->line_height = height;
}

void CommsLine::Say(const std::string& text) {
  if (!DeveloperSwitches::InFastAuto) SetText(text);
}

std::string CommsLine::RestingText() {
  return instance ? instance->resting_ : std::string();
}

std::string CommsLine::Text() {
  auto* label = comms_label();
  return label ? label->text : std::string();
}

void CommsLine::Present(const std::string& message) {
  Label* label = comms_label();
  if (!label) return D::warn("CommsLine: no comms label for \"{0}\"", message);
  if (!instance->message_showing_) instance->resting_ = label->text;
  instance->show(message);
  instance->SlideIn();
}

void CommsLine::SlideIn() {
  message_showing_ = true;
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
  if (auto* tween = CommsTween.get()) {
    tween->play_reverse();
    co_await seconds(tween->duration);
  }
  // The bar goes back to saying what the game is doing.
  message_showing_ = false;
  show(resting_);
  if (auto* tween = CommsTween.get()) tween->play_forward();
}

}  // namespace bv::game
