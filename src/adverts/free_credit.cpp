/*
 * Give opens the pop-up with its amount; start later pays that amount and starts the Close timer,
 * which ends in DoneAnim. The amount has to be set before start runs, since Value is 0 until then.
 * SetValue and DoneAnim can also be called by name, through the message table.
 */
#include "src/adverts/free_credit.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/cabinet/free_credit_grant.h"
#include "src/cabinet/sounds.h"

namespace bv::game {
namespace {

const MethodTable<FreeCredit> kMethods{
    {"SetValue", &FreeCredit::SetValue},
    {"DoneAnim", &FreeCredit::DoneAnim},
};

// Falls back to a bare pop-up, without label or animation, so the credit is paid even when the
// prefab is missing or carries no FreeCredit.
FreeCredit& open_popup() {
  if (World::has_prefab(FreeCredit::kPrefab)) {
    GameObject* object = World::instantiate(FreeCredit::kPrefab, {0, 0, 0});
    if (auto* popup = object ? object->get_component<FreeCredit>() : nullptr) return *popup;
  }
  return World::create(FreeCredit::kPrefab).add_component<FreeCredit>();
}

}  // namespace

void FreeCredit::Give() {
  const int32_t amount = WaitingFreeCredit(kFirstRunGift);
  if (amount > 0) open_popup().SetValue(amount);
}

void FreeCredit::SetValue(int value) {
  Value = value;
  if (auto* label = ValueLabel.get()) label->text = std::to_string(Value);
}

void FreeCredit::start() {
  Sounds::PlaySFX(Chime);
  GrantFreeCredit(Value);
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
  // Lets the game cycle go on without waiting for the object to be destroyed.
  hold_.reset();
  World::destroy(&game_object());
}

bool FreeCredit::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool FreeCredit::answers(std::string_view name) const {
  return kMethods.has(name);
}

}  // namespace bv::game
