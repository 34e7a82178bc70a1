#pragma once
// GameInProgress: the stored record of the game being played, so that a quit, a crash or a
// power cut between the stake and the collect loses nothing and pays nothing twice. A gaming
// device's interrupted-game recovery: everything a game draws is fixed and stored before it is
// shown, and the next launch resumes the game where the record says, with the same outcome.
//
// What it holds (one JSON text under "GameInProgress" in the secured store):
//   - `game`: the serial of the game (1 for the first game ever started), kept after the end;
//   - `phase`: the flow state the cycle resumes in; ZCAINIT means no game is in progress;
//   - the stake: `stake` (what the credit paid, 0 for a free game) and `free_game`;
//   - the drawn outcome: `stops` (the strip position of every reel's top row once stopped),
//     the choice it was played with (`bet_index`, `lines_idx`, and as played: `bet` per line,
//     the scanned `lines_mask`, `sixth_reel`), `gc_multiplier` (the multiplier before the spin),
//     `gc_applied` (what the sixth reel's line 1 is multiplied by: the bumped multiplier when the
//     GC symbol lands, else 1) and `drawn_win` (what the reels pay for that outcome);
//   - `started` (the wall clock at the stake, seconds since 1970 UTC) and the meters `before` it,
//     for the recall of finished games (game_history.h);
//   - money not yet in the bank: `win` (the win meter's pending amount) and `gamble_stake`;
//   - `steps`: named steps that later parts of the cycle add (a wheel's stop, a box picked, a
//     gamble card), each a list of integers, in the order they were drawn;
//   - the machine's accounting meters, kept across games: `staked` (every stake taken) and
//     `banked` (every win that reached the bank), each moved in the save of its money, so
//     credit + bank + what a game still owes = the gifts + banked - staked at every moment;
//   - the rest of the ledger the meter audit (meter_audit.h) checks them against: `paid_in`
//     (free credit and rewarded adverts credited) and `collected` (bank moved to credit).
//
// Every change joins a StoreChange (the meters' MeterChange is one), so the record and the
// meters it goes with are ONE save of the store:
//   { MeterChange c; c.adjust(*Credit::instance, -stake); GameInProgress::Begin(c, rec); }
// A later part of the cycle that draws something stores it before showing it:
//   { MeterChange c; GameInProgress::AddStep(c, "top_game_stop", {segment}); }
// and on a resume reads it back with Step("top_game_stop") instead of drawing again.
// Main thread only; the record is read from the store by Load() (the base game's start).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/statics.h"
#include "src/core/flow_state.h"
#include "src/record/store_change.h"
#include "src/rules/math_variant.h"

namespace bv::game {

struct GameStep {
  std::string name;
  std::vector<int32_t> values;
  bool operator==(const GameStep&) const = default;
};

// The money meters as the secured store holds them.
struct GameMeters {
  static constexpr int32_t kMoneyLimit = 100000000;  // the most a money meter holds

  int32_t credit = 0;
  int32_t bank = 0;
  int32_t win = 0;
  int32_t free_games = 0;
  int32_t gc_multiplier = 0;

  static GameMeters Stored();
  bool operator==(const GameMeters&) const = default;
};

struct GameRecord {
  int32_t game = 0;
  FlowState phase = FlowState::ZCAINIT;
  int32_t stake = 0;
  bool free_game = false;
  std::vector<int32_t> stops;
  int32_t bet_index = 0;
  int32_t lines_idx = 0;
  int32_t bet = 0;
  int32_t lines_mask = 0;
  bool sixth_reel = false;
  int32_t gc_multiplier = 0;
  int32_t gc_applied = 1;
  int32_t drawn_win = 0;
  std::string math_variant{MathVariants::kDefault};
  int32_t win = 0;
  int32_t gamble_stake = 0;
  std::vector<GameStep> steps;
  int64_t started = 0;
  GameMeters before;
  int64_t staked = 0;
  int64_t banked = 0;
  int64_t paid_in = 0;
  int64_t collected = 0;

  // What credit + bank must hold by the ledger: every win banked and everything paid in, less
  // every stake (a bank-to-credit collect keeps the sum).
  int64_t ledger_balance() const { return paid_in + banked - staked; }
  bool in_progress() const { return phase != FlowState::ZCAINIT; }
  bool operator==(const GameRecord&) const = default;
};

class GameInProgress {
 public:
  static constexpr const char* kKey = "GameInProgress";
  // The variant of the last start, to log the operator's change of it.
  static constexpr const char* kMathVariantKey = "MathVariant";

  // Reads the record from the store (none, or an unreadable one, is no game in progress), and
  // puts the variant in force: the game in progress's, else the setting's (a setting changed
  // since the last start is logged as the operator's change).
  static void Load();
  // Load() unless it has run: a money move before the game scene reads the ledger as it stood
  // before the move.
  static void EnsureLoaded();
  // A store with no ledger (a new machine, or a save from before it was kept): the ledger is
  // taken from the meters as they stand at the first audit.
  static void AdoptMissingLedger();
  static const GameRecord& Get() { return record_; }
  static bool InProgress() { return record_.in_progress(); }

  // A new game: `record` gets the next serial and the accounting meters (its stake counted),
  // its phase must not be ZCAINIT.
  static void Begin(StoreChange& change, GameRecord record);
  // The cycle moved on: the phase it would resume in now.
  static void SetPhase(StoreChange& change, FlowState phase);
  // The money of the game not yet banked.
  static void SetWin(StoreChange& change, int32_t win);
  static void SetGambleStake(StoreChange& change, int32_t stake);
  // A win of the game reached the bank (in the same change as the bank's meter).
  static void AddBanked(StoreChange& change, int32_t amount);
  // Money paid into the credit from outside a game (free credit, rewards), and bank moved to
  // credit: each in the change of its meters.
  static void AddPaidIn(StoreChange& change, int64_t amount);
  static void AddCollected(StoreChange& change, int64_t amount);
  // A drawn step, stored before it is shown; a step of the same name is replaced.
  static void AddStep(StoreChange& change, std::string_view name, std::vector<int32_t> values);
  // The values of a stored step of this game, or none.
  static std::optional<std::vector<int32_t>> Step(std::string_view name);
  // The game is over: nothing pending, the serial and the accounting meters kept; the finished
  // game joins the history of the last games in the same save (not in fast auto-play). The next
  // game plays the setting's variant.
  static void End(StoreChange& change);

  // The record as stored, and back; a text that does not parse gives none.
  static std::string to_text(const GameRecord& record);
  static std::optional<GameRecord> from_text(std::string_view text);

  // Writes a record that deferred saves left unwritten into the store (before its last save).
  static void Flush();

  static void reset() {
    record_ = {};
    unwritten_ = false;
    loaded_ = false;
    ledger_missing_ = false;
  }
  static inline const StaticReset registered_reset{&reset};

 private:
  static void store(StoreChange& change);
  static const MathVariant& configured_variant();
  static void log_operator_variant();
  static void apply_math_variant();
  static inline GameRecord record_;
  static inline bool unwritten_ = false;
  static inline bool loaded_ = false;
  static inline bool ledger_missing_ = false;
};

}  // namespace bv::game
