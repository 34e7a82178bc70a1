#include "src/cabinet/options.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/sounds.h"
#include "src/core/gen.h"
#include "src/record/session.h"
#include "src/rules/math_variant.h"

namespace bv::game {
namespace {

// What is called by name: the panel's open and close, the knobs' changes and the delayed hide
// (the switches are bound to their methods directly).
const MethodTable<Options> kMethods{
    {"OnOptionsPressed", &Options::OnOptionsPressed}, {"OnOptionsClose", &Options::OnOptionsClose},
    {"OnSFXChange", &Options::OnSFXChange},           {"OnMUSChange", &Options::OnMUSChange},
    {"DelayedDisable", &Options::DelayedDisable},
};

}  // namespace

void Options::OnOptionsPressed() {
  if (showing) return OnOptionsClose();
  if (auto* box = OptionsBox.get()) box->set_active(true);
  if (auto* tween = Tweenpos.get()) tween->play_forward();
  showing = true;
}

void Options::OnOptionsClose() {
  if (!showing) return;
  if (auto* tween = Tweenpos.get()) tween->play_reverse();
  // Cleared before the delayed call is made, since DelayedDisable() uses it to tell a closed panel
  // from one opened again.
  showing = false;
  invoke("DelayedDisable", kHideDelay);
}

void Options::DelayedDisable() {
  // Opened again within the second: it stays.
  if (showing) return;
  if (auto* box = OptionsBox.get()) box->set_active(false);
}

void Options::OnSFXChange(float value) {
  Sounds::SetSFXVolume(percent(value));
  chose_volume();
}

void Options::OnMUSChange(float value) {
  Sounds::SetMUSVolume(percent(value));
  chose_volume();
}

bool Options::QuickPlay() {
  // Only a stored 1 counts as on; a missing entry or another number reads as off, and the next
  // press then writes 1.
  return SettingsStore::get().get_int("QuickPlay", 0) == 1;
}

void Options::OnQuickPlayPressed() {
  SettingsStore::get().set_int("QuickPlay", QuickPlay() ? 0 : 1);
  show_values();
}

void Options::next_limit(Limit limit) {
  PlayLimits::Next(limit);
  show_values();
}

void Options::OnRealityCheckPressed() {
  next_limit(Limit::RealityCheckMinutes);
  // The new interval counts from the choice, not from the start of the session.
  Session::RestartRealityCheck();
}

void Options::show_values() {
  if (auto* label = MUSValue.get()) label->text = std::to_string(percent(Gen::MUS_Volume));
  if (auto* label = SFXValue.get()) label->text = std::to_string(percent(Gen::SFX_Volume));
  if (auto* label = QuickPlayLabel.get())
    label->text = QuickPlay() ? "QUICK PLAY: ON" : "QUICK PLAY: OFF";
  for (size_t i = 0; i < LimitLabels.size(); ++i) {
    if (auto* label = LimitLabels[i].get()) label->text = PlayLimits::Text(static_cast<Limit>(i));
  }
  if (auto* label = InfoLabel.get()) label->text = MathVariants::InForce().information();
}

// Not rounding to the nearest: 0.795 gives 79.501 and so 79, while 1.0 gives 100.001 and so 100.
// Nothing is clamped here, so the caller must keep the value within 0 to 1.
int Options::percent(float value) {
  // Truncated, but a knob at 0.8 that float arithmetic left at 0.79999 still means 80.
  return static_cast<int>(std::floor(value * 100 + kPercentSlack));
}

// Call it after the new volume is set, so that the labels and the tone follow it. The check for a
// playing effect keeps a knob being dragged from starting a tone at every change.
void Options::chose_volume() {
  SettingsStore::get().set_int("VolumeSet", 1);
  show_values();
  if (!Sounds::isSFXPlaying()) Sounds::PlaySFX(SFX_SfxChangeTone);
}

void Options::start() {
  showing = false;
  if (auto* knob = MUSKnob.get()) knob->SetValue(Gen::MUS_Volume);
  if (auto* knob = SFXKnob.get()) knob->SetValue(Gen::SFX_Volume);
  show_values();
  if (auto* box = OptionsBox.get()) box->set_active(false);
}

bool Options::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool Options::answers(std::string_view name) const {
  return kMethods.has(name);
}

}  // namespace bv::game
