#pragma once
// The game record's JSON form, shared by the game in progress and the history of finished games
// (which keeps each record as it ended). Reading throws nlohmann::json::exception on a member
// of the wrong type; members added later read as their defaults, so older saves still load.
#include <nlohmann/json.hpp>
#include <optional>

#include "src/record/game_in_progress.h"

namespace bv::game {

nlohmann::json meters_json(const GameMeters& meters);
GameMeters meters_from_json(const nlohmann::json& j);

nlohmann::json record_json(const GameRecord& record);
// None for a record that is not one (a missing member, a phase out of range).
std::optional<GameRecord> record_from_json(const nlohmann::json& j);

}  // namespace bv::game
