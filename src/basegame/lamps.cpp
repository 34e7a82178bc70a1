// The panel lamps of the waiting states, and the bet lowered to fit the credit.
#include "src/basegame/base_game.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/extras/free_games.h"

namespace bv::game {
namespace {

constexpr double kBetTrillSeconds = 1.5;
constexpr float kBlink = 0.1f;

FlashState lit_if(bool on) {
  return on ? FlashState::LIT : FlashState::OFF;
}

}  // namespace

// Either a covered stake or a free game left is enough to light Start, since a free game takes no
// stake. Line and Bet go dark in free games, where the stake is fixed. The lamps come from the
// credit and stake as they stand, so call this after changing either.
void BaseGame::LightAllowedButtons() {
  const FlashState payout = Bank::ValueGet() > 0 ? FlashState::FLASH : FlashState::OFF;
  if (!credit_covers_stake() && !free_games_left()) {
    Buttons::Flash(Button::Start, FlashState::OFF);
    Buttons::Flash(Button::AutoStart, FlashState::OFF);
    Buttons::Flash(Button::GetCredit, FlashState::FLASH);
    Buttons::Flash(Button::Payout, payout);
  } else {
    Buttons::Flash(Button::Start, FlashState::FLASH);
    Buttons::Flash(Button::AutoStart, InAutoPlay ? FlashState::LIT : FlashState::FLASH);
    Buttons::Flash(Button::GetCredit, FlashState::LIT);
  }
  if (!free_games_left()) {
    Buttons::Flash(Button::Line, lit_if(Lines::LineChangeAllowed()));
    Buttons::Flash(Button::Bet, lit_if(Bet::BetChangeAllowed()));
    Buttons::Flash(Button::Payout, payout);
    Buttons::Flash(Button::Help, FlashState::LIT);
    Buttons::Flash(Button::HighScores, FlashState::LIT);
  } else {
    Sounds::PlayMUSWithIntro({Sfx_FGbackground[0], Sfx_FGbackground[1]});
    for (Button b : {Button::Line, Button::Bet, Button::Help, Button::HighScores}) {
      Buttons::Flash(b, FlashState::OFF);
    }
  }
  const PlayTurn turn = play_turn();
  message_bar.ShowStakeAdvice(turn);
  message_bar.SayWhatNext(turn);
}

PlayTurn BaseGame::play_turn() const {
  return {free_games_left(), credit_covers_stake(), InAutoPlay, HoldAvail != 0};
}

// ButtonsOff has to come first, or it would put out the lamps set after it.
void BaseGame::LightSpinningButtons() {
  Buttons::ButtonsOff();
  if (!DeveloperSwitches::InFastAuto)
    Buttons::Flash(Button::Start, FlashState::LIT);  // stops the reels at once
  Buttons::Flash(Button::AutoStart, InAutoPlay ? FlashState::LIT : FlashState::FLASH);
}

// Steps down from the current index to the first bet allowed, the highest the credit covers. With
// 95 credits on twenty lines, 5 a line costs 100, so 3 a line at 60 is taken. If no lower bet is
// allowed, the index stays.
void BaseGame::ChangeBetToFitCredit() {
  int32_t bet = Bet::GetIndex();
  if (Bet::BetAllowed(bet)) return;
  while (bet > 0) {
    --bet;
    if (Bet::BetAllowed(bet)) {
      start_routine(BetTrill(bet));
      return;
    }
  }
}

// The hold lives as long as the routine, so the flow waits until the new bet is in force.
Routine BaseGame::BetTrill(int32_t newidx) {
  FlowHold hold("bet_trill");
  Bet::Flash(kBlink, true);
  Sounds::PlaySFX(Sfx_forcedown1);
  co_await seconds(kBetTrillSeconds);
  // The total is worked out from the bet, and the lamps from the total, so this order matters.
  Bet::SetIndex(newidx);
  TotalBet::ValueUpdate();
  Bet::Flash(0, false);
  Sounds::PlaySFX(Sfx_forcedown2);
  LightAllowedButtons();
}

}  // namespace bv::game
