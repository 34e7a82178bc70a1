/*
 * Decides from three stored integers whether the prompt opens with its scene, and writes the
 * player's answer back to them. Each show or hide sets the static flag together with the dialog,
 * and the flag changes even when no DialogBox is linked.
 */
#include "src/scenes/rate_this.h"

#include "engine/core/game_object.h"
#include "engine/settings/settings_store.h"
#include "src/core/d.h"

namespace bv::game {

void RateThis::start() {
  RateThisShowing = false;
  if (auto* box = DialogBox.get()) box->set_active(false);
  const auto& settings = SettingsStore::get();
  // Unset keys read as 0, so a new store shows nothing. Five counted runs still show nothing; the
  // sixth does.
  if (settings.get_int("NeverRate", 0) <= 0 && settings.get_int("Rated", 0) == 0 &&
      settings.get_int("RunCount", 0) > kRunsBeforePrompt)
    ShowRateThis();
}

void RateThis::ShowRateThis() {
  RateThisShowing = true;
  if (auto* box = DialogBox.get()) box->set_active(true);
}

void RateThis::HideRateThis() {
  RateThisShowing = false;
  if (auto* box = DialogBox.get()) box->set_active(false);
}

void RateThis::BumpRunCount() {
  auto& settings = SettingsStore::get();
  const int32_t count = settings.get_int("RunCount", 0) + 1;
  settings.set_int("RunCount", count);
  D::logx("runcount = {0}", count);
}

void RateThis::OnRateThisYes() {
  SettingsStore::get().set_int("Rated", 1);
  HideRateThis();
}

void RateThis::OnRateThisNo() {
  SettingsStore::get().set_int("NeverRate", 1);
  HideRateThis();
}

// With all three keys at 0, six more counted runs bring the prompt back.
void RateThis::OnRateThisLater() {
  auto& settings = SettingsStore::get();
  SettingsStore::Batch batch(settings);
  settings.set_int("NeverRate", 0);
  settings.set_int("RunCount", 0);
  settings.set_int("Rated", 0);
  HideRateThis();
}

}  // namespace bv::game
