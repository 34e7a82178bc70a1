/*
 * Puts the cabinet's static state back by calling reset() on each class listed, one after another.
 * The list is written out by hand, so a further class takes part only once it has its own include
 * and call here.
 */
#include "src/cabinet/statics.h"

#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/credit_val.h"
#include "src/cabinet/levels.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/slide_glass_x.h"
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
  MessageBanner::reset();
  SlideGlass::reset();
  SlideGlassX::reset();
  Levels::reset();
}

}  // namespace bv::game
