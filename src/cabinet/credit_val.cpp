#include "src/cabinet/credit_val.h"

namespace bv::game {

void CreditVal::start() {
  if (!claim_singleton(instance, this)) return;
  Value = 1;
  if (auto* label = SpriteDisplay.get()) label->text = "1";
}

}  // namespace bv::game
