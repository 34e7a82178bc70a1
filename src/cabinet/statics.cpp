#include "src/cabinet/statics.h"

#include "src/cabinet/bank.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/credit_val.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/win.h"

namespace bv::game {

void reset_cabinet_statics() {
  Credit::reset();
  Bank::reset();
  Win::reset();
  CreditVal::reset();
  Sounds::reset();
}

}  // namespace bv::game
