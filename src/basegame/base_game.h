#pragma once
// BaseGame: runs the game. Its per-frame step is the dispatcher of the flow state machine over
// Gen::Flow: while PauseFlow is false it runs the handler of the current state, and each handler
// acts, sets the next state and says whether to go on within the same frame. Anything that takes
// time (the win presentation, the bank transfer, the GC reseed, the bet trill) is a routine that
// keeps a FlowHold from its first step to its last (PauseFlow reads true meanwhile). Holds and
// auto-play (holds.cpp), the win presentation and bank transfer (win_presentation.cpp,
// bank_transfer.cpp), the panel lamps (lamps.cpp) and the developer statistics (statistics.cpp) are
// parts of it.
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
#include "src/cabinet/meter.h"
#include "src/cabinet/panel_types.h"
#include "src/core/control.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"
#include "src/core/gen.h"
#include "src/features/top_game.h"
#include "src/rules/base_data.h"
#include "src/rules/gc_seed_table.h"

namespace bv::game {

class BaseGame : public Component, public GoldenCherryTables {
 public:
  enum State : int32_t { IN_PROGRESS = 0, IN_HIGHSCORES = 1 };
  using FeatureStats = FeatureStatistics::ByLength;

  static constexpr int kRows = 3;
  static constexpr int kWinSounds = 35;
  static constexpr int kSummaryEvery = 1000;

  static inline bool& InFastAuto = DeveloperSwitches::InFastAuto;
  static inline bool& InPrint = DeveloperSwitches::InPrint;
  static inline BaseGame* instance = nullptr;
  static inline State state = IN_PROGRESS;
  static inline std::vector<Rect> excluderc;
  static inline CycleFlags::PauseView& PauseFlow = CycleFlags::PauseFlow;
  static inline bool& GambleFinished = CycleFlags::GambleFinished;
  // [row][reel]: the highlight over each symbol cell of the window.
  static inline std::array<std::array<Weak<CellEmitter>, BaseData::MAXGAMEREELS_COUNT>, kRows>
      appparticle;
  using FS = FeatureStatistics;
  static inline int32_t &auto_featwin = FS::auto_featwin, &auto_features = FS::auto_features,
                        &auto_TopGames = FS::auto_TopGames;
  static inline FeatureStats &auto_KnockoutH = FS::auto_KnockoutH,
                             &auto_KnockoutW = FS::auto_KnockoutW,
                             &auto_KnockoutA = FS::auto_KnockoutA,
                             &auto_PickaWinH = FS::auto_PickaWinH,
                             &auto_PickaWinW = FS::auto_PickaWinW,
                             &auto_PickaWinA = FS::auto_PickaWinA,
                             &auto_JewelTrainH = FS::auto_JewelTrainH,
                             &auto_JewelTrainW = FS::auto_JewelTrainW,
                             &auto_JewelTrainA = FS::auto_JewelTrainA,
                             &auto_TopGameH = FS::auto_TopGameH, &auto_TopGameW = FS::auto_TopGameW,
                             &auto_TopGameA = FS::auto_TopGameA;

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
  double NameAnimTime = 0;
  int32_t WinVal = 0, numwinninglines = 0, lastwinline = 0, nextwinline = -1;
  double nextwintime = 0;
  bool InAutoPlay = false;
  bool FreeGamesRunning = false;  // quick play: Start began the free games, which play on
  bool GCOnline = false;
  bool CutShort = false;  // Start was pressed during this win's presentation
  std::array<Button, BaseData::BASEGAMEREELS_COUNT> HoldButtons{
      Button::Hold1, Button::Hold2, Button::Hold3, Button::Hold4, Button::Hold5};
  int32_t HoldAvail = 0, HeldMask = 0;
  int32_t auto_vtp = 0, auto_won = 0, auto_reelwin = 0, auto_gamenum = 0, auto_freegames = 0;
  int32_t AutoGames = 0;        // games auto-play has started since it was switched on
  std::string AutoPlayStopped;  // why a limit stopped auto-play, until the next game starts
  bool LevelingEnabled = false;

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
  // While the reels spin Start stops them and AutoStart switches auto-play.
  void LightSpinningButtons();
  // A credit the stake cannot use: the banner says what lets the player play on.
  void ShowStakeAdvice();
  static constexpr const char* kAdviceLines = "Press LINES to play 20 lines";
  static constexpr const char* kAdvicePayout = "Press PAYOUT to play the bank";
  static constexpr const char* kAdviceGetCredit = "Too little to play: GET CREDIT";
  bool StakeAdviceShown = false;
  void ChangeBetToFitCredit();
  Routine BetTrill(int32_t newidx);
  Routine LoadScene(std::string scene);
  // A start from the top glass: the lower glass slides into view before the reels move.
  Routine SlideDownForStart();
  void ExitFullscreen();
  void OnGoTopButton();
  void OnGoBotButton();
  static bool game_running() { return state == IN_PROGRESS; }

  // Holds and auto-play (holds.cpp).
  void OfferHolds();
  void HoldInit();
  void LightHoldButtons();
  bool HoldWait();
  void EndHoldOffer();
  void Autoplay_checkbutton(bool AllowedToChangeFlow);
  void CancelAutoPlay();
  // Quick play: a Start in free games plays them all as auto-play does (AUTO START stops it),
  // which ends with the last of them.
  void StartFreeGamesRun();
  void EndFreeGamesRun();
  static void ButtonNOGOZone(Rect nativerect);
  static bool ButtonInNOGOZone(Vec2 pos);

  // Responsible play (responsible_play.cpp): the auto-play limits and the reality check.
  static constexpr const char* kRealityCheckTitle = "Reality check";
  static constexpr const char* kRealityCheckStop = "Stop";
  static constexpr const char* kRealityCheckGoOn = "Go on";
  static constexpr const char* kStoppedByRealityCheck = "AUTO PLAY STOPPED";
  // Before an auto game: true (and the game counted) unless a limit stops auto-play.
  bool AutoGameMayStart();
  // After a game that won `win`: the win limit.
  void CheckAutoWinLimit(int32_t win);
  // Auto-play off, and the banner says why.
  void StopAutoPlay(const char* why);
  // A game starts, or auto-play again: the last stop's note goes.
  void ClearAutoPlayStopped();
  // Between games: true when the reality check is due and has been raised (the flow waits).
  bool RealityCheckRaised();
  Routine RealityCheck();

  // Win presentation (win_presentation.cpp) and bank transfer (bank_transfer.cpp).
  Routine _ReelWin();
  bool HighlightWins(int32_t winline);
  Routine HighlightLine1Win(int32_t winval);
  // True once Start has been pressed during the win presentation (the press is taken): the
  // rest of it runs at once, every line still paid.
  bool StartCutsShort();
  Routine WaitUnlessCutShort(double seconds);
  Routine GCMultiplierBump();
  // A win of 50 stakes or more, features' wins included, is celebrated once before the gamble
  // offer; Start cuts it short like the rest of the presentation.
  Routine CelebrateBigWin(int size);
  bool BigWinCelebrated = true;  // false from each start until GAMBLEINIT has looked
  Routine ReseedGCMultiplier();
  Routine TransferBank2Credit();
  // One step of the payout, bank to credit with the ledger in its save; what moved.
  int32_t move_bank_step(int32_t step);
  // The step of a bank transfer with `left` still in the bank.
  static int32_t transfer_step(int32_t left);

  // The message bar (talk.cpp): what the last game came to ("Banked 40", empty while a game
  // runs), said before the way on; the way on, from the meters and the panel's state.
  std::string LastNews;
  static constexpr const char* kNoWinNews = "No win";
  static constexpr const char* kGambleLostNews = "Gamble lost";
  std::string WhatNext() const;
  void SayWhatNext();

  // Server messages on the comms label.
  static void Comms_ShowMessage(int32_t number, const std::string& message);
  static void Comms_QueueMessage(int32_t number, const std::string& message);
  static void Comms_CheckShowMessage();

  // The secured store's news on the banner (store_notices.cpp): what the start restored, and
  // that no stake is taken while saves fail (retried every kSaveRetrySeconds).
  static constexpr double kSaveRetrySeconds = 1, kRestoreNoteSeconds = 5;
  static constexpr const char* kSaveFailedText = "CANNOT SAVE - PLAY STOPPED";
  static constexpr const char* kSaveFailedTitle = "Cannot save";
  static constexpr const char* kSaveFailedAlert =
      "The game cannot be saved, so no stake is taken: a restart would lose what you play. "
      "Play goes on as soon as saving works again.";
  Routine ShowRestoreNotes();
  Routine SaveFailedAlert();
  bool SavingWorks();
  bool SaveStopped = false;
  double NextSaveTry = 0;

  // Developer statistics (statistics.cpp).
  static std::string StatisticsSummary();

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
  // Interrupted-game recovery (game_recovery.cpp).
  Routine ResumeGame();
  void record_reel_wins_paid();
  void record_gamble_offer();
  // The pending win (or the gamble's stake) into the bank; the record then waits for TMNATE.
  void bank_pending_win(MeterChange& change);
  void end_game_record();
  void settle_on_quit();
  void light_emitters(int32_t line, int32_t row_index);
  // The highlight of one window cell with its symbol's picture.
  static void light_cell(int32_t reel, int32_t row);
  // The window the features scan: the reels' symbols and the cells' highlights.
  static ReelWindow reel_window();
  static bool free_games_left();
  static bool credit_covers_stake();
};

}  // namespace bv::game
