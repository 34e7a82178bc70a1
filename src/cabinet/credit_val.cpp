/*
 * Claims the singleton and writes the fixed value 1 on the label, if one is set.
 */
#include "src/cabinet/credit_val.h"

#include <string>

namespace bv::game {

void CreditVal::start() {
  if (!claim_singleton(instance, this)) return;
  Value = 1;
  if (auto* label = SpriteDisplay.get()) label->text = std::to_string(Value);
}

}  // namespace bv::game
