/*
 * Runs the shop from two inputs, the adverts now loaded and the stored allowance.
 * SetGetFreeCreditButton turns them into one visible offer, and update calls it again when that
 * offer changes. OnPressDownload hands the screen to the wheel and stops those updates;
 * ReEnableShopGUI has to follow to give the screen back. Button presses arrive by name through the
 * message table.
 */
#include "src/adverts/shop_gui.h"

#include "engine/widgets/collider.h"
#include "src/adverts/advert_game.h"
#include "src/adverts/adverts.h"
#include "src/adverts/credit_payment.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/core/first.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

const MethodTable<ShopGUI> kMethods{
    {"OnPressDownload", &ShopGUI::OnPressDownload},
    {"BackPressed", &ShopGUI::BackPressed},
    {"OnPlayAdvert", &ShopGUI::OnPlayAdvert},
};

int32_t allowance() {
  return SecuredPlayerPrefs::GetInt("FreeAdvertCredits", 0);
}

}  // namespace

void ShopGUI::AddCredit(int32_t add) {
  // Paid before the instance check, so credit given while no shop is open is still stored; only
  // the label and the sound need the shop.
  const int32_t credit = pay_credit(add);
  if (!instance) return;
  if (auto* label = instance->CreditLabel.get()) label->text = std::to_string(credit);
  Sounds::PlaySFX(instance->SFX_Buy);
}

void ShopGUI::start() {
  // A second ShopGUI stops here, and update and AddCredit work with the claimed instance alone.
  if (!claim_singleton(instance, this)) return;
  if (!First::instance) D::logx("First not called");
  First::SetKey();
  Sounds::StopMUS();
  SetGetFreeCreditButton();
  if (auto* label = CreditLabel.get())
    label->text = std::to_string(SecuredPlayerPrefs::GetInt("Credit", 0));
  show_watch_button();
}

bool ShopGUI::spin_offered() {
  return Adverts::AnyInterstitialsLoaded() != 0 && allowance() > 0;
}

// Hides all three objects first, then shows either the free-credit button or the more-tomorrow
// sign. The spin button stays hidden.
void ShopGUI::SetGetFreeCreditButton() {
  set_active(FreeCreditButton, false);
  set_active(SpinButton, false);
  set_active(MoreTomorrowButton, false);
  // Remembered so that update rebuilds the offer only when it differs from the one on screen.
  offered_spin_ = spin_offered();
  if (Adverts::AnyInterstitialsLoaded() == 0) {
    D::logx("No Ads loaded");
    set_active(MoreTomorrowButton, true);
  } else if (allowance() > 0) {
    D::logx("Spin Allowed");
    set_active(FreeCreditButton, true);
  } else {
    set_active(MoreTomorrowButton, true);
  }
}

// Adverts load while the shop is open: the offers follow them.
void ShopGUI::update() {
  // While the wheel plays, a refresh would bring back the buttons OnPressDownload has just hidden.
  if (instance != this || wheel_playing_) return;
  if (spin_offered() != offered_spin_) SetGetFreeCreditButton();
  show_watch_button();
}

void ShopGUI::show_watch_button() {
  set_active(WatchAdvertButton, Adverts::AnyRewardedAdvertsLoaded() != 0);
}

void ShopGUI::OnPressDownload() {
  // Checked again because the press is a message, which can arrive when the button is not on
  // offer.
  if (allowance() <= 0) return;
  set_active(FreeCreditButton, false);
  set_active(MoreTomorrowButton, false);
  set_active(BackButton, false);
  set_active(PleaseWaitPanel, true);
  set_active(AdvertWheelPanel, true);
  wheel_playing_ = true;
  enable_other_buttons(false);
  if (auto* wheel = Wheel.get()) wheel->PlayAdvertGame();
}

void ShopGUI::ReEnableShopGUI() {
  set_active(BackButton, true);
  wheel_playing_ = false;
  enable_other_buttons(true);
  // Works the offer out afresh, as the allowance or the loaded adverts may have changed during the
  // wheel game.
  SetGetFreeCreditButton();
  set_active(PleaseWaitPanel, false);
}

// Switches the colliders only, so the buttons stay visible but take no presses; entries that are
// gone or have no collider are skipped.
void ShopGUI::enable_other_buttons(bool on) {
  for (const auto& button : OtherButtons) {
    if (auto* object = button.get()) {
      if (auto* collider = object->get_component<Collider>()) collider->set_enabled(on);
    }
  }
}

void ShopGUI::BackPressed() {
  change_scene(kGameSceneName, SceneLoad::in_background);
}

void ShopGUI::OnPlayAdvert() {
  if (Adverts::PlayAdvert(true)) Adverts::FSAdvertShowing = true;
}

void ShopGUI::on_destroy() {
  release_singleton(instance, this);
}

bool ShopGUI::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool ShopGUI::answers(std::string_view name) const {
  return kMethods.has(name);
}

}  // namespace bv::game
