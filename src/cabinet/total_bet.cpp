/*
 * Works out the stake afresh on each request, so the singleton's Value is a copy of the last
 * result. Without an instance the stake is still returned, but nothing is stored or shown.
 */
#include "src/cabinet/total_bet.h"

#include <string>

#include "src/cabinet/bet.h"
#include "src/cabinet/lines.h"

namespace bv::game {
namespace {

int32_t stake() {
  return Bet::ValueGet() * Lines::StakeUnits();
}

}  // namespace

int32_t TotalBet::ValueGet() {
  const int32_t value = stake();
  if (instance) instance->Value = value;
  return value;
}

int32_t TotalBet::ValueUpdate() {
  const int32_t value = ValueGet();
  if (instance) {
    if (auto* label = instance->SpriteDisplay.get()) label->text = std::to_string(value);
  }
  return value;
}

void TotalBet::start() {
  if (!claim_singleton(instance, this)) return;
  Value = ValueUpdate();
}

}  // namespace bv::game
