/*
 * Loads the credit with its plain copy at hand and refreshes that copy when the meter has been
 * stored.
 */
#include "src/cabinet/credit.h"

#include "src/cabinet/plain_copy.h"

namespace bv::game {

void Credit::start() {
  // An object that fails to claim the meter loads nothing.
  if (!claim()) return;
  load_with_plain_copy(*this, kPlainKey, kFastAutoValue);
}

void Credit::stored() {
  keep_plain_copy(*this, kPlainKey);
}

}  // namespace bv::game
