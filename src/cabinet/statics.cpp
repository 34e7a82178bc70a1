#include "src/cabinet/statics.h"

#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/credit_val.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/win.h"

namespace bv::game {

void reset_cabinet_statics() {
  Credit::reset();
  Bank::reset();
  Win::reset();
  CreditVal::reset();
  Sounds::reset();
  Bet::reset();
  TotalBet::reset();
  Lines::reset();
  Buttons::reset();
}

}  // namespace bv::game
