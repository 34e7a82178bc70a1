/*
 * Keeps the record of the current game as one JSON text in the secured store, from which Load
 * restores it. Begin opens a record, the setters and AddStep change it in memory, and End cuts it
 * down to its running totals. Each of them finishes in store(), which writes the whole text again,
 * or only marks it unwritten for Flush while StoredMeter::DeferSaves is set.
 */
#include "src/cabinet/game_in_progress.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "src/core/d.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using nlohmann::json;
using persist::SecuredPlayerPrefs;

// Tested before the cast to FlowState. It takes ZCAINIT and TMNATE as the lowest and highest
// phases, so records in a phase added outside them would be refused.
bool valid_phase(int32_t phase) {
  return phase >= FlowState::ZCAINIT && phase <= FlowState::TMNATE;
}

}  // namespace

std::string GameInProgress::to_text(const GameRecord& r) {
  json steps = json::array();
  for (const auto& step : r.steps) steps.push_back({{"name", step.name}, {"values", step.values}});
  const json j{{"game", r.game},
               {"phase", static_cast<int32_t>(r.phase)},
               {"stake", r.stake},
               {"free_game", r.free_game},
               {"stops", r.stops},
               {"bet_index", r.bet_index},
               {"lines_idx", r.lines_idx},
               {"gc_multiplier", r.gc_multiplier},
               {"drawn_win", r.drawn_win},
               {"win", r.win},
               {"gamble_stake", r.gamble_stake},
               {"steps", steps},
               {"staked", r.staked},
               {"banked", r.banked}};
  return j.dump();
}

std::optional<GameRecord> GameInProgress::from_text(std::string_view text) {
  // With exceptions off, bad text gives a discarded value, which is not an object and so fails the
  // next test.
  const json j = json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  // A missing field or one of the wrong type throws and rejects the whole record, so no
  // half-filled one gets out.
  try {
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
    r.gc_multiplier = j.at("gc_multiplier").get<int32_t>();
    r.drawn_win = j.at("drawn_win").get<int32_t>();
    r.win = j.at("win").get<int32_t>();
    r.gamble_stake = j.at("gamble_stake").get<int32_t>();
    for (const auto& step : j.at("steps")) {
      r.steps.push_back(
          {step.at("name").get<std::string>(), step.at("values").get<std::vector<int32_t>>()});
    }
    // These two may be absent and then count as 0.
    r.staked = j.value("staked", int64_t{0});
    r.banked = j.value("banked", int64_t{0});
    return r;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

void GameInProgress::Load() {
  const std::string text = SecuredPlayerPrefs::GetString(kKey, "");
  // Cleared first, so empty or unreadable text leaves a default record, not the previous one.
  record_ = {};
  if (text.empty()) return;
  if (auto r = from_text(text)) {
    record_ = std::move(*r);
  } else {
    D::error("GameInProgress: the stored record does not read; no game is resumed");
  }
}

void GameInProgress::store(MeterChange& change) {
  // With saves deferred (the simulator's throwaway store) the text is only wanted by the one
  // save at the end: writing it at every change was a third of the simulator's time.
  if (StoredMeter::DeferSaves) {
    unwritten_ = true;
    return;
  }
  SecuredPlayerPrefs::SetString(kKey, to_text(record_));
  change.wrote_store();
}

// Writes once however many changes were held back, and does nothing if there were none.
void GameInProgress::Flush() {
  if (!std::exchange(unwritten_, false)) return;
  SecuredPlayerPrefs::SetString(kKey, to_text(record_));
}

// The number and totals continue from the previous record, whatever the caller put there: after
// game 41 with 900 staked, a stake of 20 gives game 42 with 920. They must be read before record_
// is replaced.
void GameInProgress::Begin(MeterChange& change, GameRecord record) {
  record.game = record_.game + 1;
  record.staked = record_.staked + record.stake;
  record.banked = record_.banked;
  record_ = std::move(record);
  store(change);
}

void GameInProgress::SetPhase(MeterChange& change, FlowState phase) {
  record_.phase = phase;
  store(change);
}

void GameInProgress::SetWin(MeterChange& change, int32_t win) {
  record_.win = win;
  store(change);
}

void GameInProgress::SetGambleStake(MeterChange& change, int32_t stake) {
  record_.gamble_stake = stake;
  store(change);
}

void GameInProgress::AddBanked(MeterChange& change, int32_t amount) {
  record_.banked += amount;
  store(change);
}

// A step already recorded under this name has its values replaced, so repeating it does not grow
// the list.
void GameInProgress::AddStep(MeterChange& change, std::string_view name,
                             std::vector<int32_t> values) {
  for (auto& step : record_.steps) {
    if (step.name == name) {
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
    if (step.name == name) return step.values;
  }
  return std::nullopt;
}

// The game number and the two totals survive for the next Begin to count on from; the other fields
// return to their defaults.
void GameInProgress::End(MeterChange& change) {
  GameRecord ended;
  ended.game = record_.game;
  ended.staked = record_.staked;
  ended.banked = record_.banked;
  record_ = std::move(ended);
  store(change);
}

}  // namespace bv::game
