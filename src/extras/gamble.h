#pragma once
// Gamble: the card gamble after a win. The board slides in over the reels with twelve cards in
// a ring, one at a time uncovered under a running light. The player picks red, black, J-or-
// better, K-or-better or the ace; the light runs two to three times round and stops on a card
// drawn uniformly, and a right pick multiplies the amount at stake by 2, 2, 3, 6 or 12 (each
// pick returns on average what it stakes). A wrong pick loses it all; Collect counts it into
// the bank, one store save per step. The picks above ×2 are only offered while the win at entry
// times the pay stays within 100,000, and with twice the entry win above that the gamble
// collects at once. The last ten cards drawn are kept in the plain settings store. What is at
// stake is kept in the game in progress: each drawn card with the stake it leaves, before the
// light runs, and each collect step with the bank in one save (a quit or a crash banks the
// stake through the base game's recovery).
#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/core/blink.h"
#include "src/extras/gamble_picks.h"

namespace bv::game {

class Gamble : public Component {
 public:
  static constexpr int NUMGAMBLECARDS = 12;
  static constexpr int NUMGAMBLEHISTORY = 10;
  static constexpr int32_t kWinLimit = 100000;
  static constexpr int kNoPick = -1;
  // The stored step of this game's picks: the option taken and the card drawn, pick by pick.
  static constexpr const char* kPicksStep = "gamble_picks";

  // The win at entry to the gamble; every turn's limits use it.
  static inline int32_t pregambled_win = 0;

  // Set in the scene.
  ClipRef SFX_SlideOn, SFX_GambleWait, SFX_GambleCard, SFX_GambleWin, SFX_GambleLose, SFX_Till,
      Sfx_Transfer;
  Weak<TweenPosition> BoardTweenPosition;
  Weak<Label> WinvalLabel;
  std::array<Weak<GameObject>, kPickCount> WinPanels;  // by the pick's panel index
  // Moves onto the uncovered card.
  Weak<GameObject> CardLight;

  Weak<GameObject> WinPanel;  // the panel lit or flashing now
  int32_t Winval = 0;
  int32_t cardcurpos = 0;
  int32_t cardcurdir = 1;
  double cardanimtim = 0;
  gamble_options option = GAMBLE_NOTPRESSED;
  std::array<Weak<Sprite>, NUMGAMBLECARDS> CardsBigSprites;
  std::array<Weak<Sprite>, NUMGAMBLEHISTORY> CardsSmallSprites;
  std::array<int32_t, NUMGAMBLEHISTORY> gamble_history{};  // card + 1, 0 empty, oldest first
  bool flashing = false;
  Blink blinker;
  bool flashingwinval = false;
  // The card a running pick's light will stop on; kNoPick between picks.
  int32_t pending_final = kNoPick;
  // What this gamble counted into the bank (0 after a loss).
  int32_t Collected = 0;

  static void SetPreGambleWin(int32_t val) { pregambled_win = val; }
  // Covers the cards, loads the history and starts PlayGamble.
  void Init();
  // init: lamps for a new turn, GAMBLE_COLLECT when the gamble is closed; else the pick polled.
  gamble_options gamblewait(bool init);
  // The pay multiplier of `pressed` for the uncovered card, 0 for a loss; a win flashes its
  // panel.
  int32_t gamble_dec(gamble_options pressed);
  // One light step when it is due: true when taken.
  bool AnimateCard(float speed, bool sound);
  void addto_gamble_history(int32_t cardidx);
  void drawhistory();
  // One step of the collect count; true when nothing is left.
  bool TransferWinval2Bank();
  void FlashWin(int idx, float speed, bool flash);
  // The panel of the pick just made, lit steady while the light runs (a win then flashes it).
  void LightPick(int idx);

  // The collect count's step for what is left.
  static int32_t collect_step(int32_t left);
  // Light steps from `from` to `final`: two whole rounds and the way there.
  static int32_t light_steps(int32_t from, int32_t final);
  // Whether `option` is offered with this entry win (red and black always).
  static bool offered(gamble_options option, int32_t entry_win);
  // The history as stored ("History" + slot), anything out of range read as empty.
  static std::array<int32_t, NUMGAMBLEHISTORY> StoredHistory();

  // The flash step.
  void update() override;

  static void reset() { pregambled_win = 0; }
  static inline const StaticReset registered_reset{&reset};

 private:
  Routine PlayGamble();
  Routine Collect();
  Routine Pick();
  void find_cards();
  void show_card(int32_t pos, bool uncovered);
  void show_winval();
  int32_t settled_amount() const;
};

}  // namespace bv::game
