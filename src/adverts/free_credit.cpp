#include "src/adverts/free_credit.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/adverts/credit_payment.h"
#include "src/adverts/daily_free_credit.h"
#include "src/cabinet/sounds.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

const MethodTable<FreeCredit> kMethods{
    {"SetValue", &FreeCredit::SetValue},
    {"DoneAnim", &FreeCredit::DoneAnim},
};

bool first_run() {
  return SecuredPlayerPrefs::GetInt("FirstRun", 0) == 0;
}

// The gift is given once per device: "FirstRun" in the secured store and the record in the
// settings (First::RecordFirstRunGift), which losing the saved game does not reset. The record
// also catches up with a gift given before it was kept.
void mark_first_run_done() {
  if (first_run()) {
    SecuredPlayerPrefs::SetInt("FirstRun", 1);
    SecuredPlayerPrefs::Save();
  }
  if (!First::FirstRunGiftRecorded()) First::RecordFirstRunGift();
}

FreeCredit& open_popup() {
  if (World::has_prefab(FreeCredit::kPrefab)) {
    GameObject* object = World::instantiate(FreeCredit::kPrefab, {0, 0, 0});
    if (auto* popup = object ? object->get_component<FreeCredit>() : nullptr) return *popup;
  }
  return World::create(FreeCredit::kPrefab).add_component<FreeCredit>();
}

}  // namespace

void FreeCredit::Give() {
  int32_t amount = FreeCreditStart::GetFreeCredit(false);
  const bool gift = first_run() && !First::FirstRunGiftRecorded();
  if (gift) {
    amount = kFirstRunGift;  // the welcome gift replaces the free credit
  } else {
    mark_first_run_done();  // a device that has had its gift (or a save that has)
  }
  if (amount <= 0) return;
  FreeCredit& popup = open_popup();
  popup.FirstRunGift = gift;
  popup.SetValue(amount);
}

void FreeCredit::SetValue(int value) {
  Value = value;
  if (auto* label = ValueLabel.get()) label->text = std::to_string(Value);
}

void FreeCredit::start() {
  Sounds::PlaySFX(Chime);
  SecuredPlayerPrefs::SetInt("FreeCredit", 0);
  if (FirstRunGift) SecuredPlayerPrefs::SetInt("FirstRun", 1);
  pay_credit(Value);  // saves the store, with the two marks above
  if (FirstRunGift) First::RecordFirstRunGift();
  if (auto* anim = Anim.get()) {
    anim->reset_to_beginning();
    anim->play_forward();
  }
  start_routine(Close());
}

Routine FreeCredit::Close() {
  co_await seconds(ShowSeconds);
  DoneAnim();
}

void FreeCredit::DoneAnim() {
  hold_.reset();
  World::destroy(&game_object());
}

bool FreeCredit::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

}  // namespace bv::game
