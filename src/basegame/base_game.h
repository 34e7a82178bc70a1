#pragma once
// BaseGame: runs the game. Its per-frame step is the dispatcher of the flow state machine over
// Gen::Flow: while the flow is not paused it runs the handler of the current state, and each
// handler acts, sets the next state and says whether to go on within the same frame. Anything
// that takes time (the win presentation, the bank transfer, the GC reseed, the bet trill) is a
// routine that keeps a FlowHold from its first step to its last. Holds and auto-play
// (holds.cpp), the win presentation and bank transfer (win_presentation.cpp, bank_transfer.cpp),
// the panel lamps (lamps.cpp) and the developer statistics (statistics.cpp) are its parts. The
// concerns beside the cycle are objects it owns, called from the handlers: the player's limits
// (ResponsiblePlay), the store's news (StoreNotices), what the bars say (MessageBar), how a win
// is cut short and celebrated (WinPresentation) and the interrupted game (GameRecovery).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "src/basegame/cell_emitter.h"
#include "src/cabinet/message_bar.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/responsible_play.h"
#include "src/cabinet/store_notices.h"
#include "src/cabinet/win_presentation.h"
#include "src/core/control.h"
#include "src/core/gen.h"
#include "src/features/reel_window.h"
#include "src/rules/base_data.h"
#include "src/rules/gc_seed_table.h"

namespace bv::game {

class BaseGame : public Component, public GoldenCherryTables {
 public:
  enum State : int32_t { IN_PROGRESS = 0, IN_HIGHSCORES = 1 };

  static constexpr int kRows = 3;
  static constexpr int kWinSounds = 35;

  static inline BaseGame* instance = nullptr;
  static inline State state = IN_PROGRESS;
  static inline std::vector<Rect> excluderc;
  // [row][reel]: the highlight over each symbol cell of the window.
  static inline std::array<std::array<Weak<CellEmitter>, BaseData::MAXGAMEREELS_COUNT>, kRows>
      appparticle;

  // Set in the scene.
  Weak<GameObject> LevelObject;
  Weak<GameObject> LevelAwardedObject;
  Weak<Label> AwardedLevelText, AwardedText;
  Weak<GameObject> ExitFSButton;
  Weak<GameObject> SubmitScoreDialog;
  bool SubmitScoreDialogShowing = false;
  std::array<ClipRef, 2> Sfx_FGbackground;
  ClipRef Sfx_forcedown1, Sfx_forcedown2;
  ClipRef Sfx_dingding, Sfx_transfer, Sfx_till;
  ClipRef Sfx_gcadd, Sfx_gcwon, Sfx_reseed;
  ClipRef Sfx_NudgeNow, Sfx_HoldNow, Sfx_StartPressed;
  std::array<ClipRef, kWinSounds> Sfx_Winsounds;
  Weak<GameObject> FingerHelper;
  Weak<GameObject> GambleObject;
  std::array<Weak<GameObject>, BaseData::BASEGAMEREELS_COUNT> HoldButtonSprites, HeldSprites;

  // The state the last handler left: a view of Gen::Flow, so the two cannot drift.
  FlowState& CurrentFlow = Gen::Flow;
  // Dormant, only written: no animation of the name waits on it.
  double NameAnimTime = 0;
  int32_t WinVal = 0, numwinninglines = 0, lastwinline = 0, nextwinline = -1;
  double nextwintime = 0;
  bool InAutoPlay = false;
  bool FreeGamesRunning = false;  // quick play: Start began the free games, which play on
  bool GCOnline = false;
  std::array<Button, BaseData::BASEGAMEREELS_COUNT> HoldButtons{
      Button::Hold1, Button::Hold2, Button::Hold3, Button::Hold4, Button::Hold5};
  int32_t HoldAvail = 0, HeldMask = 0;
  int32_t auto_vtp = 0, auto_won = 0, auto_reelwin = 0, auto_gamenum = 0, auto_freegames = 0;
  bool LevelingEnabled = false;

  // The concerns beside the cycle, each owning its state.
  ResponsiblePlay responsible_play;
  StoreNotices store_notices;
  MessageBar message_bar;
  WinPresentation win_presentation;

  // The flow's handlers; each returns whether to go on within the same frame.
  bool ZCAINIT();
  bool ZCA();
  bool LOCKIN();
  bool GSTART();
  bool WAITST();
  bool STDONE();
  bool SPINNING();
  bool REELWIN();
  bool DOFEATURE1();
  bool DOFEATURE2();
  bool GAMBLEINIT();
  bool GAMBLEORNOTWAITST();
  bool GAMBLING();
  bool TMNATE();
  // One frame of the dispatcher (update() runs it).
  void RunFlow();

  void DecrementCredit();
  void LightAllowedButtons();
  void ChangeBetToFitCredit();
  Routine LoadScene(std::string scene);
  void ExitFullscreen();
  void OnGoTopButton();
  void OnGoBotButton();
  static bool game_running() { return state == IN_PROGRESS; }

  // Holds and auto-play (holds.cpp).
  void HoldInit();
  void LightHoldButtons();
  bool HoldWait();
  void Autoplay_checkbutton(bool AllowedToChangeFlow);
  void CancelAutoPlay();
  // Quick play: a Start in free games plays them all as auto-play does (AUTO START stops it),
  // which ends with the last of them.
  void StartFreeGamesRun();
  void EndFreeGamesRun();
  // Dormant: no screen has needed a no-go zone for the panel's touches, so nothing adds or asks.
  static void ButtonNOGOZone(Rect nativerect);
  static bool ButtonInNOGOZone(Vec2 pos);

  // Win presentation (win_presentation.cpp) and bank transfer (bank_transfer.cpp).
  Routine _ReelWin();
  bool HighlightWins(int32_t winline);
  Routine HighlightLine1Win(int32_t winval);
  Routine GCMultiplierBump();
  Routine ReseedGCMultiplier();
  Routine TransferBank2Credit();

  // Server messages on the comms label.
  static void Comms_ShowMessage(int32_t number, const std::string& message);
  static void Comms_QueueMessage(int32_t number, const std::string& message);
  static void Comms_CheckShowMessage();

  void start() override;
  void update() override { RunFlow(); }
  void on_destroy() override;
  void on_application_quit() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

  static void reset();
  static inline const StaticReset registered_reset{&reset};
  // The rules know no engine: their win counts and input flags are reset with the base game.
  static inline const StaticReset registered_rules_reset{&BaseData::reset};

 private:
  bool run_handler(FlowState flow);
  void find_cell_emitters();
  void leave_waiting_state();
  void bank_collected_win();
  // While the reels spin Start stops them and AutoStart switches auto-play.
  void LightSpinningButtons();
  Routine BetTrill(int32_t newidx);
  // A start from the top glass: the lower glass slides into view before the reels move.
  Routine SlideDownForStart();
  // The hold offer of GSTART and its end in STDONE.
  void OfferHolds();
  void EndHoldOffer();
  // Before an auto game: true (and the game counted) unless a limit stops auto-play.
  bool auto_game_may_start();
  // Between games: true when the reality check is due and has been raised (the flow waits).
  bool reality_check_raised();
  // Whether a stake may be taken; the panel is relit when saving works again.
  bool saving_works();
  // What the panel allows now, for the message bar.
  PlayTurn play_turn() const;
  // One step of the payout, bank to credit with the ledger in its save; what moved.
  int32_t move_bank_step(int32_t step);
  // The step of a bank transfer with `left` still in the bank.
  static int32_t transfer_step(int32_t left);
  void light_emitters(int32_t line, int32_t row_index);
  // The highlight of one window cell with its symbol's picture.
  static void light_cell(int32_t reel, int32_t row);
  // The window the features scan: the reels' symbols and the cells' highlights.
  static ReelWindow reel_window();
  static bool free_games_left();
  static bool credit_covers_stake();
};

}  // namespace bv::game
