/*
 * Loads the banked amount at start and renews its plain copy whenever stored() runs.
 */
#include "src/cabinet/bank.h"

#include "src/cabinet/plain_copy.h"

namespace bv::game {

void Bank::start() {
  if (!claim()) return;
  load_with_plain_copy(*this, kPlainKey, kFastAutoValue);
}

void Bank::stored() {
  keep_plain_copy(*this, kPlainKey);
}

}  // namespace bv::game
