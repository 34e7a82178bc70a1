/*
 * Holds the one record of the current game, mirrors it to the secured store as JSON and chooses
 * the math variant in force. Begin fills the record, the setters and AddStep amend it, and End
 * hands it to GameHistory and keeps only the serial and the running totals. These changes all
 * finish in store, which writes the text at once or, with saves deferred, leaves it for Flush. The
 * record must be loaded before it is changed; AddPaidIn and AddCollected see to that themselves,
 * the other changes do not. The variant is set only in Load and End, so a new setting waits until
 * the current game is over.
 */
#include "src/record/game_in_progress.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/game_settings.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_history.h"
#include "src/record/game_record_json.h"
#include "src/record/meter_audit.h"

namespace bv::game {
namespace {

using nlohmann::json;
using persist::SecuredPlayerPrefs;

// Guards the cast to FlowState in record_from_json. A phase numbered outside these two ends would
// make its records unreadable.
bool valid_phase(int32_t phase) {
  return phase >= FlowState::ZCAINIT && phase <= FlowState::TMNATE;
}

}  // namespace

GameMeters GameMeters::Stored() {
  // Filled by position: the order must follow the fields of GameMeters, or meters swap without an
  // error.
  return {StoreChange::GetInt("Credit", 0), StoreChange::GetInt("Bank", 0),
          StoreChange::GetInt("Win", 0), StoreChange::GetInt("FreeGames", 0),
          StoreChange::GetInt("GCMultiplier", 0)};
}

json meters_json(const GameMeters& m) {
  return {{"credit", m.credit},
          {"bank", m.bank},
          {"win", m.win},
          {"free_games", m.free_games},
          {"gc_multiplier", m.gc_multiplier}};
}

GameMeters meters_from_json(const json& j) {
  // Also by position. A missing meter reads as 0.
  return {j.value("credit", 0), j.value("bank", 0), j.value("win", 0), j.value("free_games", 0),
          j.value("gc_multiplier", 0)};
}

json record_json(const GameRecord& r) {
  // Made an array at once, so a game without steps stores [] and not null.
  json steps = json::array();
  for (const auto& step : r.steps) steps.push_back({{"name", step.name}, {"values", step.values}});
  // The phase is stored as its number, so renumbering FlowState would change where saved games
  // resume.
  return {{"game", r.game},
          {"phase", static_cast<int32_t>(r.phase)},
          {"stake", r.stake},
          {"free_game", r.free_game},
          {"stops", r.stops},
          {"bet_index", r.bet_index},
          {"lines_idx", r.lines_idx},
          {"bet", r.bet},
          {"lines_mask", r.lines_mask},
          {"sixth_reel", r.sixth_reel},
          {"gc_multiplier", r.gc_multiplier},
          {"gc_applied", r.gc_applied},
          {"drawn_win", r.drawn_win},
          {"math_variant", r.math_variant},
          {"win", r.win},
          {"gamble_stake", r.gamble_stake},
          {"steps", steps},
          {"started", r.started},
          {"before", meters_json(r.before)},
          {"staked", r.staked},
          {"banked", r.banked},
          {"paid_in", r.paid_in},
          {"collected", r.collected}};
}

// Fields read with at() are required, and a missing one throws for the caller to catch. Those read
// with value() may be absent and take a default, so a record without them still loads.
std::optional<GameRecord> record_from_json(const json& j) {
  if (!j.is_object()) return std::nullopt;
  GameRecord r;
  r.game = j.at("game").get<int32_t>();
  const auto phase = j.at("phase").get<int32_t>();
  if (!valid_phase(phase)) return std::nullopt;
  r.phase = static_cast<FlowState>(phase);
  r.stake = j.at("stake").get<int32_t>();
  r.free_game = j.at("free_game").get<bool>();
  r.stops = j.at("stops").get<std::vector<int32_t>>();
  r.bet_index = j.at("bet_index").get<int32_t>();
  r.lines_idx = j.at("lines_idx").get<int32_t>();
  r.bet = j.value("bet", 0);
  r.lines_mask = j.value("lines_mask", 0);
  r.sixth_reel = j.value("sixth_reel", false);
  r.gc_multiplier = j.at("gc_multiplier").get<int32_t>();
  r.gc_applied = j.value("gc_applied", 1);
  r.drawn_win = j.at("drawn_win").get<int32_t>();
  r.math_variant = j.value("math_variant", std::string(MathVariants::kDefault));
  r.win = j.at("win").get<int32_t>();
  r.gamble_stake = j.at("gamble_stake").get<int32_t>();
  for (const auto& step : j.at("steps")) {
    r.steps.push_back(
        {step.at("name").get<std::string>(), step.at("values").get<std::vector<int32_t>>()});
  }
  r.started = j.value("started", int64_t{0});
  if (const auto before = j.find("before"); before != j.end()) r.before = meters_from_json(*before);
  r.staked = j.value("staked", int64_t{0});
  r.banked = j.value("banked", int64_t{0});
  r.paid_in = j.value("paid_in", int64_t{0});
  r.collected = j.value("collected", int64_t{0});
  return r;
}

std::string GameInProgress::to_text(const GameRecord& r) {
  return record_json(r).dump();
}

std::optional<GameRecord> GameInProgress::from_text(std::string_view text) {
  try {
    // Empty or malformed text parses to a discarded value, which record_from_json turns into none;
    // the catch is for missing keys and wrong types.
    return record_from_json(json::parse(text, nullptr, false));
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

void GameInProgress::Load() {
  // Deferred saves: the record in memory is newer than the store's.
  if (unwritten_) return;
  loaded_ = true;
  GameHistory::Load();
  const std::string text = SecuredPlayerPrefs::GetString(kKey, "");
  record_ = {};
  // Stays true when there is no record or it does not read, so AdoptMissingLedger then rebuilds
  // the ledger.
  ledger_missing_ = true;
  if (auto r = from_text(text)) {
    record_ = std::move(*r);
    // The text is parsed again because record_from_json reads a missing paid_in as 0, which looks
    // the same as a stored 0.
    ledger_missing_ = !json::parse(text, nullptr, false).contains("paid_in");
  } else if (!text.empty()) {
    D::error("GameInProgress: the stored record does not read; no game is resumed");
  }
  log_operator_variant();
  apply_math_variant();
}

// The setting's variant, the default when it names none (the front end refuses such a setting).
const MathVariant& GameInProgress::configured_variant() {
  const MathVariant* v = MathVariants::Find(GameSettings::math_variant);
  if (v) return *v;
  D::error("GameInProgress: no math variant {0}; the default is played",
           GameSettings::math_variant);
  return MathVariants::Default();
}

// Changing the variant is the operator's act: a setting that differs from the one of the last
// start is logged and remembered.
void GameInProgress::log_operator_variant() {
  const std::string& now = GameSettings::math_variant;
  const std::string before =
      SecuredPlayerPrefs::GetString(kMathVariantKey, std::string(MathVariants::kDefault));
  // A name that matches no variant is not remembered, so going from a valid setting to a wrong one
  // and back logs no change.
  if (before == now || !MathVariants::Find(now)) return;
  D::log("GameInProgress: math variant changed from {0} to {1} by the operator's setting", before,
         now);
  // Saved with the next save: Load may run inside a money move, which must stay one save.
  SecuredPlayerPrefs::SetString(kMathVariantKey, now);
}

void GameInProgress::apply_math_variant() {
  // Looked up even when a game in progress will keep its own variant, so a bad setting is logged
  // either way.
  const MathVariant& next = configured_variant();
  if (!record_.in_progress()) {
    MathVariants::SetInForce(next);
    return;
  }
  const MathVariant* own = MathVariants::Find(record_.math_variant);
  if (!own) {
    D::error(
        "GameInProgress: game {0} names no math variant this machine has ({1}); it "
        "completes with the default's tables",
        record_.game, record_.math_variant);
    own = &MathVariants::Default();
  } else if (own != &next) {
    D::log("GameInProgress: game {0} completes with math variant {1}; {2} from the next game",
           record_.game, own->name, next.name);
  }
  MathVariants::SetInForce(*own);
}

void GameInProgress::AdoptMissingLedger() {
  // The exchange clears the flag, so the ledger is adopted at most once per load.
  if (!std::exchange(ledger_missing_, false)) return;
  const int64_t held = int64_t{StoreChange::GetInt("Credit", 0)} + StoreChange::GetInt("Bank", 0);
  // Solves ledger_balance() = credit + bank for paid_in. With 500 held, 150 staked and 50 banked,
  // paid_in becomes 600, and 600 + 50 - 150 is 500 again.
  record_.paid_in = held + record_.staked - record_.banked;
  StoreChange change;
  store(change);
}

void GameInProgress::EnsureLoaded() {
  if (!loaded_) Load();
}

void GameInProgress::store(StoreChange& change) {
  // With saves deferred (the simulator's throwaway store) the text is only wanted by the one
  // save at the end: writing it at every change was a third of the simulator's time.
  if (StoreChange::DeferSaves) {
    // However many changes are deferred, one flag is enough: Flush writes the record as it stands
    // then.
    unwritten_ = true;
    return;
  }
  SecuredPlayerPrefs::SetString(kKey, to_text(record_));
  change.wrote_store();
}

void GameInProgress::Flush() {
  // Does nothing unless a change was deferred. It only sets the text; no StoreChange is involved,
  // so the save itself is up to the caller.
  if (!std::exchange(unwritten_, false)) return;
  SecuredPlayerPrefs::SetString(kKey, to_text(record_));
}

void GameInProgress::AddPaidIn(StoreChange& change, int64_t amount) {
  // Adding to an unloaded record would store a blank one over the saved game and its totals.
  EnsureLoaded();
  record_.paid_in += amount;
  store(change);
}

void GameInProgress::AddCollected(StoreChange& change, int64_t amount) {
  EnsureLoaded();
  // A running total only: ledger_balance() does not use it.
  record_.collected += amount;
  store(change);
}

void GameInProgress::Begin(StoreChange& change, GameRecord record) {
  // Serial and totals are carried over from the previous record, replacing whatever the caller
  // set, so this must come before record_ is overwritten. After game 41 with 900 staked, a stake
  // of 20 starts game 42 with 920 staked.
  record.game = record_.game + 1;
  // The name is stored so that a restart finishes the game with the same tables, even if the
  // setting has changed.
  record.math_variant = std::string(MathVariants::InForce().name);
  record.staked = record_.staked + record.stake;
  record.banked = record_.banked;
  record.paid_in = record_.paid_in;
  record.collected = record_.collected;
  record_ = std::move(record);
  store(change);
}

void GameInProgress::SetPhase(StoreChange& change, FlowState phase) {
  // Passing ZCAINIT here would mark the game as over without the history entry and the reset that
  // End makes.
  record_.phase = phase;
  store(change);
}

void GameInProgress::SetWin(StoreChange& change, int32_t win) {
  // Replaces the pending amount; it is not added to the old one.
  record_.win = win;
  store(change);
}

void GameInProgress::SetGambleStake(StoreChange& change, int32_t stake) {
  record_.gamble_stake = stake;
  store(change);
}

void GameInProgress::AddBanked(StoreChange& change, int32_t amount) {
  // Adds to the total and leaves record_.win alone, so clearing the pending win takes a SetWin of
  // its own.
  record_.banked += amount;
  store(change);
}

void GameInProgress::AddStep(StoreChange& change, std::string_view name,
                             std::vector<int32_t> values) {
  for (auto& step : record_.steps) {
    if (step.name == name) {
      // A replaced step keeps its place, so the list stays in the order the names were first
      // drawn.
      step.values = std::move(values);
      store(change);
      return;
    }
  }
  record_.steps.push_back({std::string(name), std::move(values)});
  store(change);
}

std::optional<std::vector<int32_t>> GameInProgress::Step(std::string_view name) {
  if (!record_.in_progress()) return std::nullopt;
  for (const auto& step : record_.steps) {
    // A step stored with an empty list still returns a value; none means it was not drawn yet.
    if (step.name == name) return step.values;
  }
  return std::nullopt;
}

void GameInProgress::End(StoreChange& change) {
  // The totals are copied out before record_ is moved into the history. The phase is left at its
  // default, ZCAINIT, which is what marks no game in progress.
  GameRecord ended;
  ended.game = record_.game;
  ended.staked = record_.staked;
  ended.banked = record_.banked;
  ended.paid_in = record_.paid_in;
  ended.collected = record_.collected;
  // Fast auto-play's games charge nothing and show nothing: the simulator's, not a player's.
  if (record_.in_progress() && !DeveloperSwitches::InFastAuto)
    GameHistory::Append(change, std::move(record_));
  record_ = std::move(ended);
  store(change);
  // Runs once the new record is in place, so the totals it can read are those kept after the game.
  MeterAudit::Check();
  // Begin stamps the variant in force on the next game, so the setting has to take effect here,
  // before that stake.
  MathVariants::SetInForce(configured_variant());
}

}  // namespace bv::game
