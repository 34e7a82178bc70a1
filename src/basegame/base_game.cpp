/*
 * Plays one game after another by stepping Gen::Flow from the idle states through stake, spin,
 * win, features and gamble, then back to ZCAINIT. Handlers talk to each other through shared
 * state: the Win, Bank and Credit meters, the press flags in Buttons::Inputs, HeldMask and the
 * message bar's LastNews. A handler that must wait returns false and is called again on a later
 * frame, so its code has to stand being repeated. Meter changes are stored together with the
 * record of the game in progress, which start() loads again to resume an interrupted game. The
 * order inside STDONE and GAMBLEORNOTWAITST matters for that reason: the record is written before
 * the reels or the gamble can move.
 */
#include "src/basegame/base_game.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "src/adverts/adverts.h"
#include "src/adverts/free_credit.h"
#include "src/assets/art_names.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/game_recovery.h"
#include "src/basegame/statistics.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/levels.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/message_bar.h"
#include "src/cabinet/responsible_play.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/store_notices.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/win.h"
#include "src/core/cycle_flags.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"
#include "src/core/first.h"
#include "src/core/scene_names.h"
#include "src/extras/free_games.h"
#include "src/extras/gamble.h"
#include "src/extras/gc_multiplier.h"
#include "src/features/feature_select.h"
#include "src/features/top_game.h"
#include "src/persist/secured_player_prefs.h"
#include "src/pots/pots.h"
#include "src/record/game_in_progress.h"
#include "src/record/meter_audit.h"
#include "src/record/session.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

// Applies to the one start that shows the helper finger; on later starts it is destroyed without
// delay.
constexpr double kFingerSeconds = 8;
constexpr double kNameAnimStart = 2, kNameAnimEvery = 6;
constexpr double kSceneLoadDelay = 0.5;

// Reading a press does not consume it. The handler that acts on it must also call clear(), or the
// same press is seen again by the next handler or on the next frame.
bool pressed(Button b) {
  return Buttons::Inputs[button_index(b)];
}
void clear(Button b) {
  Buttons::Inputs[button_index(b)] = false;
}
void lamp(Button b, FlashState s) {
  Buttons::Flash(b, s);
}

// Both receive() and answers() look names up here, so the two agree on what this object handles.
// The strings must match the names the senders use, and the compiler cannot check that.
const MethodTable<BaseGame> kMethods{
    {"ExitFullscreen", &BaseGame::ExitFullscreen},
    {"OnGoTopButton", &BaseGame::OnGoTopButton},
    {"OnGoBotButton", &BaseGame::OnGoBotButton},
    {"CancelAutoPlay", &BaseGame::CancelAutoPlay},
};

}  // namespace

bool BaseGame::free_games_left() {
  return FreeGames::ValueGet() > 0;
}

// Equality is enough: a credit of 50 covers a total bet of 50 and the game leaves the credit at 0.
bool BaseGame::credit_covers_stake() {
  return Credit::ValueGet() >= TotalBet::ValueGet();
}

// PauseFlow is read again before each handler, so a routine started by one handler can stop the
// next from running in the same frame. With credit in the meter a frame may run ZCAINIT, LOCKIN,
// GSTART and WAITST in a row; if GSTART starts the reseed, its hold ends the chain before WAITST.
void BaseGame::RunFlow() {
  while (!CycleFlags::PauseFlow) {
    if (!run_handler(Gen::Flow)) break;
  }
}

// A handler that returns true must have moved Gen::Flow on first, otherwise RunFlow would call it
// again at once without end. One that returns false may leave the state as it is, to be retried
// next frame.
bool BaseGame::run_handler(FlowState flow) {
  switch (flow) {
    case FlowState::ZCAINIT:
      return ZCAINIT();
    case FlowState::ZCA:
      return ZCA();
    case FlowState::LOCKIN:
      return LOCKIN();
    case FlowState::GSTART:
      return GSTART();
    case FlowState::WAITSTART:
      return WAITST();
    case FlowState::STDONE:
      return STDONE();
    case FlowState::SPINNING:
      return SPINNING();
    case FlowState::REELWIN:
      return REELWIN();
    case FlowState::DOFEATURE1:
      return DOFEATURE1();
    case FlowState::DOFEATURE2:
      return DOFEATURE2();
    case FlowState::GAMBLEINIT:
      return GAMBLEINIT();
    case FlowState::GAMBLEORNOT:
      return GAMBLEORNOTWAITST();
    case FlowState::GAMBLING:
      return GAMBLING();
    case FlowState::TMNATE:
      return TMNATE();
    default:
      return false;  // STOPPED, GAMBLE and stray values run nothing
  }
}

bool BaseGame::ZCAINIT() {
  if (SubmitScoreDialogShowing) {
    if (auto* dialog = SubmitScoreDialog.get()) dialog->set_active(false);
    SubmitScoreDialogShowing = false;
  }
  // Free games need no credit, so with some left both the empty-credit branch and the fitting of
  // the bet are skipped.
  if (!free_games_left()) {
    if (Credit::ValueGet() <= 0) {
      LightAllowedButtons();
      lamp(Button::Help, FlashState::LIT);
      Gen::Flow = FlowState::ZCA;
      return true;
    }
    ChangeBetToFitCredit();
  }
  Gen::Flow = FlowState::LOCKIN;
  return true;
}

// The state for an empty credit meter. It hands back to ZCAINIT at its end, and ZCAINIT returns
// here in the same frame while the credit is still 0, so new credit is noticed on the next frame
// whatever its source.
bool BaseGame::ZCA() {
  if (reality_check_raised()) return false;
  if (pressed(Button::Help)) {
    clear(Button::Help);
    start_routine(LoadScene(kHelpSceneName));
  }
  if (Bank::ValueGet() > 0) {
    lamp(Button::Payout, FlashState::FLASH);
    if (pressed(Button::Payout)) {
      clear(Button::Payout);
      clear(Button::Start);
      lamp(Button::Payout, FlashState::OFF);
      start_routine(TransferBank2Credit());
      // Leaves the flow in ZCA. Once the transfer is over this handler runs again, passes to
      // ZCAINIT, and the credit just paid in is found there.
      return false;
    }
  }
  lamp(Button::GetCredit, FlashState::FLASH);
  if (pressed(Button::GetCredit)) {
    clear(Button::GetCredit);
    clear(Button::Start);
    lamp(Button::GetCredit, FlashState::OFF);
    change_scene(kShopSceneName, SceneLoad::at_once);
  }
  Gen::Flow = FlowState::ZCAINIT;
  return false;
}

bool BaseGame::LOCKIN() {
  Gen::Flow = FlowState::GSTART;
  return true;
}

// A failed meter check leaves Gen::Flow at GSTART, so the check is repeated each frame and no game
// is prepared until it passes.
bool BaseGame::GSTART() {
  // Before each game, the first after a launch too: the meters as every part has loaded them.
  if (!MeterAudit::Check()) return false;
  Win::ValueSet(0);
  LightAllowedButtons();
  BaseReels::GSTART();
  if (GCMultiplier::ValueGet() == 0) start_routine(ReseedGCMultiplier());
  // The press that collected the last win is still set at this point. Without this line WAITST
  // would take it as the start of the next game.
  clear(Button::Start);
  OfferHolds();
  auto_reelwin = 0;
  FeatureStatistics::auto_featwin = 0;
  Gen::Flow = FlowState::WAITSTART;
  return true;
}

// Takes the price of the game, a stake or one free game, and hands the meter change and the game's
// record to GameInProgress::Begin together. With a credit of 100 and a total bet of 20 the record
// holds a stake of 20 and the credit is adjusted by -20.
void BaseGame::DecrementCredit() {
  ++auto_gamenum;
  GameRecord game = GameRecovery::SpinRecord();
  MeterChange change;
  if (!free_games_left()) {
    // Fast auto-play stakes nothing, yet auto_vtp below still counts the full bet, so the
    // statistics read as if it had been paid.
    game.stake = DeveloperSwitches::InFastAuto ? 0 : TotalBet::ValueGet();
    if (Credit::instance) change.adjust(*Credit::instance, -game.stake);
    auto_vtp += TotalBet::ValueGet();
    statistic("   {0:000000}", auto_gamenum);
  } else {
    game.free_game = true;
    ++auto_freegames;
    // The music ends as the last free game is taken, before its reels spin: with 1 left the
    // adjustment gives 0.
    if (FreeGames::instance && change.adjust(*FreeGames::instance, -1) <= 0) Sounds::StopMUS();
    statistic("FG {0:000000}", auto_gamenum);
  }
  GameInProgress::Begin(change, std::move(game));
}

// Shared by the ways out of WAITST to another scene or a payout: auto-play must not still be on
// when the player comes back.
void BaseGame::leave_waiting_state() {
  Lines::CycleStop();
  InAutoPlay = false;
  lamp(Button::AutoStart, FlashState::FLASH);
}

// Polled each frame until a game starts. Choices of bet and lines are taken first, so the stake
// tests further down use the values just chosen.
bool BaseGame::WAITST() {
  if (reality_check_raised()) return false;
  if (Bet::WaitStart()) LightAllowedButtons();
  if (Lines::WaitStart()) LightAllowedButtons();
  // Auto-play that cannot pay its next stake ends here, so that no later press (a line choice
  // the credit covers) starts a game by itself and AUTO START is never left dark while on.
  if (InAutoPlay && !credit_covers_stake() && !free_games_left()) {
    D::log("BaseGame: auto-play ends: the credit {0} does not cover the stake {1}",
           Credit::ValueGet(), TotalBet::ValueGet());
    InAutoPlay = false;
    LightAllowedButtons();
  }
  // Flashes as an invitation while no game can start, and is turned to steady light below when one
  // can.
  FlashState getcredit_lamp = FlashState::FLASH;
  EndFreeGamesRun();
  // The saving test comes last and is reached just when a game could be paid for. While saving is
  // stopped no game starts, though help, shop and payout still answer.
  if ((credit_covers_stake() || free_games_left()) && saving_works()) {
    // The order of the tests matters: auto_game_may_start() also counts the game against the
    // limits, so it must not be called when a Start press begins the game.
    if (pressed(Button::Start) || (InAutoPlay && auto_game_may_start())) {
      StartFreeGamesRun();
      Lines::CycleStop();
      clear(Button::Start);
      lamp(Button::Start, FlashState::LIT);
      Sounds::PlaySFX(Sfx_StartPressed);
      // Set before the glass is dealt with, so that after the slide's hold ends the flow continues
      // with STDONE and does not ask for Start again.
      Gen::Flow = FlowState::STDONE;
      // A glass on its way down (as at each launch) arrives while the reels spin.
      if (SlideGlass::targety < 0) {
        start_routine(SlideDownForStart());
        return false;
      }
      return true;
    }
    Autoplay_checkbutton(true);
    getcredit_lamp = FlashState::LIT;
  }
  lamp(Button::GetCredit, getcredit_lamp);
  if (pressed(Button::GetCredit)) {
    leave_waiting_state();
    clear(Button::GetCredit);
    lamp(Button::GetCredit, FlashState::OFF);
    change_scene(kShopSceneName, SceneLoad::at_once);
  }
  if (Bank::ValueGet() > 0 && pressed(Button::Payout)) {
    leave_waiting_state();
    clear(Button::Payout);
    start_routine(TransferBank2Credit());
    return false;
  }
  if (pressed(Button::Help)) {
    leave_waiting_state();
    clear(Button::Help);
    start_routine(LoadScene(kHelpSceneName));
  }
  if (pressed(Button::HighScores)) {
    leave_waiting_state();
    clear(Button::HighScores);
    // A payout leaves its amount in this key for the high-score scene. Opening the scene by its
    // button brings no new score, so 0 replaces it.
    SecuredPlayerPrefs::SetInt("CurrentScore", 0);
    SecuredPlayerPrefs::Save();
    start_routine(LoadScene(kHighScoresSceneName));
  }
  HoldWait();
  if (Time::time() > NameAnimTime) NameAnimTime = Time::time() + kNameAnimEvery;
  return false;
}

// Commits to the game. The messages and the hold offer are settled first, then the reels are
// chosen, the stake is stored, and last the reels move.
bool BaseGame::STDONE() {
  responsible_play.ClearAutoPlayStopped();
  message_bar.LastNews.clear();
  win_presentation.GameStarts();
  CommsLine::Say(free_games_left() ? "Free game: good luck!" : "Good luck!");
  Pots::STDONE(TotalBet::ValueGet());
  EndHoldOffer();
  const int32_t reels = Lines::Reel6Active ? BaseData::RL123456 : BaseData::RL12345;
  // Held reels are masked out of the spin. For example, reels 11111 with HeldMask 00101 in binary
  // leave 11010 to spin.
  BaseReels::SetSpin(reels & ~HeldMask);
  // The outcome is fixed and stored with the stake before a reel moves.
  DecrementCredit();
  BaseReels::StartSpin();
  LightSpinningButtons();
  numwinninglines = 0;
  Gen::Flow = FlowState::SPINNING;
  return false;
}

// A Start press asks the reels to stop but does not change the state; the flow moves on when none
// of the six reels is in motion.
bool BaseGame::SPINNING() {
  if (pressed(Button::Start)) {
    clear(Button::Start);
    BaseReels::SlamStop();
  }
  Autoplay_checkbutton(false);
  if (BaseReels::inmotion(BaseData::RL123456) == 0) {
    Gen::Flow = FlowState::REELWIN;
    // Auto-play was switched during the spin and Start stopped the reels; from the frame they
    // stand neither takes a press (the win routine lights Start when it has a count to cut).
    lamp(Button::AutoStart, FlashState::OFF);
    lamp(Button::Start, FlashState::OFF);
  }
  return false;
}

// The next state is set at once, but the win routine keeps a FlowHold, so DOFEATURE1 waits until
// the presentation is over.
bool BaseGame::REELWIN() {
  start_routine(_ReelWin());
  Gen::Flow = FlowState::DOFEATURE1;
  return false;
}

// Gives the features a way to read symbols and light cells without knowing BaseReels or the
// emitters. The lambdas capture nothing, so the window does not depend on this object's lifetime.
ReelWindow BaseGame::reel_window() {
  return {[](int32_t reel, int32_t row) { return BaseReels::GetSymbol(reel, row); },
          [](int32_t reel, int32_t row) { light_cell(reel, row); }};
}

// Without a feature the flow goes straight on in this frame; with one the frame ends here. The
// next state is written after GotFeature, so it replaces any state set during that call.
bool BaseGame::DOFEATURE1() {
  const bool none = TopGame::GotFeature(reel_window());
  Gen::Flow = FlowState::DOFEATURE2;
  return none;
}

bool BaseGame::DOFEATURE2() {
  const bool none = FeatureSelect::GotFeature(reel_window());
  Gen::Flow = FlowState::GAMBLEINIT;
  return none;
}

// Entered twice for a big win: once to start the celebration and once after it. BigWinToCelebrate
// must give nothing the second time, or the celebration would repeat and the gamble offer would
// not be reached.
bool BaseGame::GAMBLEINIT() {
  if (const auto size = win_presentation.BigWinToCelebrate(Win::ValueGet(), TotalBet::ValueGet())) {
    start_routine(win_presentation.CelebrateBigWin(*size, Win::ValueGet()));
    return false;  // back here when it ends
  }
  if (Win::ValueGet() > 0) {
    // Comes before the two lamps are set, so that Collect and Gamble are the ones left flashing.
    Buttons::ButtonsOff();
    lamp(Button::Start, FlashState::FLASH);
    lamp(Button::AutoStart, FlashState::FLASH);
    Sounds::PlayMUS(Sfx_NudgeNow);
    // Start and AutoStart change meaning during the offer. Each way out of it has to put both
    // pictures back, as bank_collected_win() and the gamble branch do.
    Buttons::ChangeImage(Button::AutoStart, "Gam");
    Buttons::ChangeImage(Button::Start, std::string(art::kCollectAppendix));
    GameRecovery::GambleOffered();
    if (!DeveloperSwitches::InFastAuto)
      CommsLine::Say(format("Win {0}: press COLLECT or GAMBLE", Win::ValueGet()));
    Gen::Flow = FlowState::GAMBLEORNOT;
  } else {
    Gen::Flow = FlowState::TMNATE;
  }
  return true;
}

void BaseGame::bank_collected_win() {
  lamp(Button::Start, FlashState::LIT);
  Sounds::StopMUS();
  Buttons::ChangeImage(Button::AutoStart, "06");
  Buttons::ChangeImage(Button::Start, "Start");
  Sounds::PlaySFX(Sfx_till);
  if (!DeveloperSwitches::InFastAuto) message_bar.LastNews = format("Banked {0}", Win::ValueGet());
  {
    // The inner block ends the life of the change before the bank is brought to the front.
    MeterChange change;
    GameRecovery::BankPendingWin(change);
  }
  Bank::BringToFront();
}

// Start is tested first, so if both buttons are pressed in one frame the win is collected and not
// gambled. Fast auto-play collects without a press.
bool BaseGame::GAMBLEORNOTWAITST() {
  if (pressed(Button::Start) || DeveloperSwitches::InFastAuto) {
    // The Start flag stays set until the next GSTART clears it.
    bank_collected_win();
    Gen::Flow = FlowState::TMNATE;
    return true;
  }
  if (pressed(Button::AutoStart)) {
    clear(Button::AutoStart);
    lamp(Button::AutoStart, FlashState::LIT);
    Sounds::StopMUS();
    Buttons::ChangeImage(Button::AutoStart, "06");
    Buttons::ChangeImage(Button::Start, "Start");
    Sounds::PlaySFX(Sfx_StartPressed);
    CycleFlags::GambleFinished = false;
    Gamble::SetPreGambleWin(Win::ValueGet());
    if (!DeveloperSwitches::InFastAuto)
      CommsLine::Say(format("Gamble {0}", Win::ValueGet()));  // the board opens
    Buttons::ButtonsOff();
    MeterChange change;
    if (auto* object = GambleObject.get()) {
      // From here the win is the gamble's stake.
      GameInProgress::SetGambleStake(change, Win::ValueGet());
      GameInProgress::SetPhase(change, FlowState::GAMBLING);
      // The stake and the GAMBLING phase are committed before the gamble object wakes, so a game
      // interrupted during the gamble is already recorded as one.
      change.commit();
      object->set_active(true);
      if (auto* gamble = object->get_component<Gamble>()) gamble->Init();
    } else {
      D::warn("BaseGame: no gamble object; the win is banked");
      GameRecovery::BankPendingWin(change);
      // Lets GAMBLING pass to TMNATE on the next frame, since there is no gamble to report its
      // end.
      CycleFlags::GambleFinished = true;
    }
    Gen::Flow = FlowState::GAMBLING;
  }
  return false;
}

// Waits for the gamble to raise GambleFinished. Its result is read from Collected before the
// object is switched off: above 0 it was banked, otherwise the gamble was lost.
bool BaseGame::GAMBLING() {
  if (CycleFlags::GambleFinished) {
    Gen::Flow = FlowState::TMNATE;
    if (auto* object = GambleObject.get()) {
      const auto* gamble = object->get_component<Gamble>();
      if (gamble && !DeveloperSwitches::InFastAuto)
        message_bar.LastNews = gamble->Collected > 0 ? format("Banked {0}", gamble->Collected)
                                                     : std::string(MessageBar::kGambleLostNews);
      object->set_active(false);
    }
  }
  return false;
}

// Closes the game: level points, statistics, the stored record and the auto-play win limit all use
// the one win value read at the top. The no-win news is set just when nothing else was said, so
// the news of a lost gamble stays.
bool BaseGame::TMNATE() {
  const int32_t win = Win::ValueGet();
  if (win == 0 && message_bar.LastNews.empty()) message_bar.LastNews = MessageBar::kNoWinNews;
  Levels::PointsAdj(win);
  record_game_end(*this, win);
  GameRecovery::EndGame();
  responsible_play.CheckAutoWinLimit(InAutoPlay, win);
  if (Levels::CalcUnlocked()) {
    if (auto* label = AwardedLevelText.get()) label->text = std::to_string(Levels::CurrentLevel);
    const auto level = static_cast<size_t>(Levels::CurrentLevel);
    // Guards the table lookup: with 10 entries, level 10 is past the end and the text is left
    // alone. A negative level becomes a huge size_t and fails the test as well.
    if (auto* label = AwardedText.get(); label && level < Levels::LevelData.size()) {
      label->text = std::string("Unlocked\n") + Levels::LevelData[level].AwardedText;
    }
    if (auto* popup = LevelAwardedObject.get()) popup->set_active(true);
  }
  Gen::Flow = FlowState::ZCAINIT;
  return false;
}

// The name is taken by value because the routine resumes after the caller has returned, when a
// reference could point to a dead string.
Routine BaseGame::LoadScene(std::string scene) {
  co_await seconds(kSceneLoadDelay);
  change_scene(scene, SceneLoad::in_background);
}

void BaseGame::ExitFullscreen() {
  Platform::get().set_fullscreen(false);
  if (auto* button = ExitFSButton.get()) button->set_active(false);
}

// Holds the flow until the glass is down. Arrival alone does not tell which end was reached, so
// the position is tested too; at the top it is negative.
Routine BaseGame::SlideDownForStart() {
  FlowHold hold("glass_down");
  SlideGlass::SlideToBot();
  co_await until([] { return SlideGlass::AtDestination && SlideGlass::Position() >= 0; });
}

void BaseGame::OnGoTopButton() {
  SlideGlass::SlideToTop();
}
void BaseGame::OnGoBotButton() {
  SlideGlass::SlideToBot();
}

// Object names count reels from 0 and rows from 1: reel 2 in the top row is "2Pos1". The array is
// indexed the other way round, row first. A cell without an emitter is stored as null, so users of
// the array must test for it.
void BaseGame::find_cell_emitters() {
  for (int row = 0; row < kRows; ++row) {
    for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) {
      const std::string name = std::to_string(reel) + "Pos" + std::to_string(row + 1);
      GameObject* cell = World::find(name);
      CellEmitter* emitter = cell ? cell->get_component_in_children<CellEmitter>(true) : nullptr;
      if (!emitter) D::warn("BaseGame: no highlight emitter under {0}", name);
      appparticle[static_cast<size_t>(row)][static_cast<size_t>(reel)] = emitter;
    }
  }
}

// A second instance returns before it touches any shared state. The stored game must be loaded
// before InProgress() is asked, and the flow state is set last, once the rest is ready.
void BaseGame::start() {
  if (!claim_singleton(instance, this)) return;
  First::SetKey();
  state = IN_PROGRESS;
  Platform::get().set_pointer_visible(true);
  if (free_games_left()) Sounds::PlayMUSWithIntro({Sfx_FGbackground[0], Sfx_FGbackground[1]});
  NameAnimTime = Time::time() + kNameAnimStart;
  find_cell_emitters();
  InAutoPlay = false;
  FreeCredit::Give();
  responsible_play.on_stop = [this] { message_bar.SayWhatNext(play_turn()); };
  start_routine(store_notices.ShowRestoreNotes());
  GameInProgress::Load();
  Session::Begin();
  if (GameInProgress::InProgress()) start_routine(GameRecovery::ResumeGame());
  CommsLine::SetText(First::WelcomeText);
  message_bar.LastNews = First::WelcomeText;  // said with the way on at the first start
  Comms_CheckShowMessage();
  auto& settings = SettingsStore::get();
  // A missing setting counts as 1, so the first start shows the finger and stores 0; later starts
  // read 0 and remove it.
  if (settings.get_int("GiveFingerBase", 1) <= 0) {
    if (auto* finger = FingerHelper.get()) World::destroy(finger);
  } else {
    if (auto* finger = FingerHelper.get()) World::destroy(finger, kFingerSeconds);
    settings.set_int("GiveFingerBase", 0);
  }
  if (auto* gamble = GambleObject.get()) gamble->set_active(false);
  LevelingEnabled = World::find("Levels") != nullptr;
  if (LevelingEnabled) Levels::SetProgressBarGUI(LevelObject.get());
  HoldAvail = 0;
  HeldMask = 0;
  LightHoldButtons();
  Bank::BringToFront();
  for (auto& held : HeldSprites) {
    if (auto* sprite = held.get()) sprite->set_active(false);
  }
  if (auto* button = ExitFSButton.get()) button->set_active(false);
  if (DeveloperSwitches::InFastAuto) InAutoPlay = true;
  start_statistics(*this);
  CycleFlags::FSAdvertShowing = false;
  // Makes the first ZCAINIT hide the dialog, which the scene may have left visible.
  SubmitScoreDialogShowing = true;
  Gen::Flow = FlowState::ZCAINIT;
}

// A free game is presented to the limits with a stake of 0, because it takes nothing from the
// credit.
bool BaseGame::auto_game_may_start() {
  return responsible_play.AutoGameMayStart(InAutoPlay,
                                           free_games_left() ? 0 : TotalBet::ValueGet());
}

// Callers return false straight away and leave Gen::Flow alone, so the same state starts from its
// top when the check is over.
bool BaseGame::reality_check_raised() {
  if (!ResponsiblePlay::RealityCheckDue()) return false;
  start_routine(responsible_play.RealityCheck(&InAutoPlay));
  return true;
}

// WorksAgain counts as working and also relights the panel, whose lamps were set while no stake
// could be taken.
bool BaseGame::saving_works() {
  const auto saving = store_notices.SavingWorks(*this);
  if (saving == StoreNotices::Saving::WorksAgain) LightAllowedButtons();
  return saving != StoreNotices::Saving::Stopped;
}

void BaseGame::Comms_ShowMessage(int32_t number, const std::string& message) {
  CommsLine::ShowMessage(number, message);
}

void BaseGame::Comms_QueueMessage(int32_t number, const std::string& message) {
  CommsLine::QueueMessage(number, message);
}

void BaseGame::Comms_CheckShowMessage() {
  CommsLine::CheckShowMessage();
}

void BaseGame::on_destroy() {
  release_singleton(instance, this);
}

void BaseGame::on_application_quit() {
  GameRecovery::SettleOnQuit();
  statistic("#CLOSE#");
}

bool BaseGame::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool BaseGame::answers(std::string_view name) const {
  return kMethods.has(name);
}

// Covers the static members, which outlive a scene. The ordinary fields need nothing here, as a
// new object brings fresh ones.
void BaseGame::reset() {
  instance = nullptr;
  state = IN_PROGRESS;
  excluderc.clear();
  for (auto& row : appparticle) row.fill(nullptr);
}

}  // namespace bv::game
