// Holds and auto-play. A game offers holds 8 times in 100, and then on every reel whose hold the
// levels have unlocked; a held reel sits out the next spin. Auto-play starts each game as soon
// as the credit covers the stake, within the player's limits (ResponsiblePlay); in quick
// play one Start runs the free games the same way.
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/widgets/tweens.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/levels.h"
#include "src/cabinet/options.h"
#include "src/cabinet/sounds.h"
#include "src/extras/free_games.h"

namespace bv::game {
namespace {

constexpr int32_t kNoHoldsPerThousand = 920;
constexpr int kHoldUnlockShift = 5;

void set_shown(const Weak<GameObject>& object, bool on) {
  if (auto* o = object.get()) o->set_active(on);
}

}  // namespace

void BaseGame::OfferHolds() {
  HoldAvail = (Levels::GetUnlocked() >> kHoldUnlockShift) & BaseData::BASEGAME_RLS;
  HeldMask = 0;
  if (Control::perdec(kNoHoldsPerThousand)) {
    HoldAvail = 0;
  } else if (HoldAvail > 0) {
    HoldInit();
  }
}

void BaseGame::HoldInit() {
  Sounds::PlayMUS(Sfx_HoldNow);
  LightHoldButtons();
}

void BaseGame::LightHoldButtons() {
  for (size_t k = 0; k < HoldButtons.size(); ++k) {
    const Weak<GameObject>& sprite = HoldButtonSprites[k];
    if ((HoldAvail & (1 << k)) == 0) {
      Buttons::Flash(HoldButtons[k], FlashState::OFF);
      set_shown(sprite, false);
      continue;
    }
    set_shown(sprite, true);
    Buttons::Flash(HoldButtons[k], FlashState::FLASH);
    if (auto* tween = sprite ? sprite->get_component<TweenPosition>() : nullptr) {
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
}

bool BaseGame::HoldWait() {
  for (size_t k = 0; k < HoldButtons.size(); ++k) {
    const int32_t bit = 1 << k;
    bool& input = Buttons::Inputs[button_index(HoldButtons[k])];
    if ((HoldAvail & bit) == 0 || !input) continue;
    const bool held = (HeldMask & bit) != 0;
    Buttons::Flash(HoldButtons[k], held ? FlashState::FLASH : FlashState::LIT);
    set_shown(HeldSprites[k], !held);
    HeldMask ^= bit;
    input = false;
  }
  return false;
}

void BaseGame::EndHoldOffer() {
  if (HoldAvail <= 0) return;
  Sounds::StopMUS();
  HoldAvail = 0;
  LightHoldButtons();
  for (const auto& held : HeldSprites) set_shown(held, false);
}

void BaseGame::Autoplay_checkbutton(bool AllowedToChangeFlow) {
  bool& input = Buttons::Inputs[button_index(Button::AutoStart)];
  if (!input) return;
  input = false;
  if (InAutoPlay) {
    InAutoPlay = false;
    Buttons::Flash(Button::AutoStart, FlashState::FLASH);
    return;
  }
  InAutoPlay = true;
  responsible_play.AutoPlayOn();
  Buttons::Flash(Button::AutoStart, FlashState::LIT);
  // Its first game starts at once, unless a limit stops it before the stake.
  if (AllowedToChangeFlow && auto_game_may_start()) Gen::Flow = FlowState::STDONE;
}

void BaseGame::StartFreeGamesRun() {
  if (InAutoPlay || !free_games_left() || !Options::QuickPlay()) return;
  InAutoPlay = FreeGamesRunning = true;
  responsible_play.AutoGames = 0;
  Buttons::Flash(Button::AutoStart, FlashState::LIT);
}

void BaseGame::EndFreeGamesRun() {
  if (!FreeGamesRunning || (InAutoPlay && free_games_left())) return;
  FreeGamesRunning = false;
  if (!InAutoPlay) return;  // switched off by the player
  InAutoPlay = false;
  LightAllowedButtons();
}

void BaseGame::CancelAutoPlay() {
  InAutoPlay = false;
  Buttons::Flash(Button::AutoStart, FlashState::FLASH);
}

void BaseGame::ButtonNOGOZone(Rect nativerect) {
  Rect r{nativerect.x * Gen::RatioX, nativerect.y * Gen::RatioY, nativerect.width * Gen::RatioX,
         nativerect.height * Gen::RatioY};
  r.y = static_cast<float>(Platform::get().screen_height()) - r.y - r.height;
  excluderc.push_back(r);
}

bool BaseGame::ButtonInNOGOZone(Vec2 pos) {
  for (const Rect& r : excluderc) {
    if (pos.x >= r.x && pos.x < r.x + r.width && pos.y >= r.y && pos.y < r.y + r.height) {
      return true;
    }
  }
  return false;
}

}  // namespace bv::game
