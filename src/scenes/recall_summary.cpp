/*
 * Turns a recalled game's stored numbers into readable lines and one JSON object. step_lines
 * passes each recorded step to step_line, which picks a reader by the step's name; a reader that
 * finds its values malformed returns an empty string, and the step is then printed raw as its name
 * and numbers. The top game reader also needs the recalled window, which leading scans again to
 * tell which wheel face was in play. recall_json adds these texts to the stored entry.
 */
#include "src/scenes/recall_summary.h"

#include <ctime>
#include <string_view>

#include "src/assets/cabinet_layout.h"
#include "src/basegame/console_state.h"
#include "src/extras/gamble.h"
#include "src/features/feature_select.h"
#include "src/features/top_game.h"
#include "src/rules/top_game_tables.h"

namespace bv::game {
namespace {

std::string values_text(const std::vector<int32_t>& values) {
  std::string text;
  for (const int32_t v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

// The top game's draw {segment, stop angle, pot or -1, pot value}: the segment on the face that
// the leading top-game symbols of the window chose.
std::string top_game_line(const RecalledGame& game, const std::vector<int32_t>& draw) {
  // The segment must be in range before it indexes the face below. Values {5, angle, -1, 0} pass
  // and read as segment 6, since segments are stored from 0 and shown from 1.
  if (draw.size() != 4 || draw[0] < 0 || draw[0] >= NUM_TOPGAME_PRIZES) return "";
  const int32_t oak = leading(game, BaseData::SYM_TOPGAME).count;
  const int32_t what = wheel_face(oak)[static_cast<size_t>(draw[0])].What;
  std::string award;
  if (draw[2] >= 0 && draw[2] < static_cast<int32_t>(layout::kPotLooks.size())) {
    award = std::string(layout::kPotLooks[static_cast<size_t>(draw[2])].name) + " pot of " +
            std::to_string(draw[3]);
  } else {
    // A pot of -1 lands here, and the mask keeps just the free game count from the segment's prize
    // bits.
    award = std::to_string(what & TG_FREEGAMES) + " free games";
  }
  return "Top game: segment " + std::to_string(draw[0] + 1) + ", " + award;
}

// The gamble's picks {option, card, option, card, ...}: each pick, its card and how it went.
std::string gamble_line(const std::vector<int32_t>& picks) {
  if (picks.empty() || picks.size() % 2 != 0) return "";
  std::string line = "Gamble:";
  for (size_t i = 0; i < picks.size(); i += 2) {
    const auto pick = gamble_pick(static_cast<gamble_options>(picks[i]));
    const int32_t card = picks[i + 1];
    // One unknown option or card out of range drops the whole line, so no half-read gamble is
    // shown.
    if (!pick || card < 0 || card >= Gamble::NUMGAMBLECARDS) return "";
    line += std::string(i ? ", " : " ") + std::string(kGambleOptionNames[size_t(pick->option)]) +
            " card " + std::to_string(card) + (pick->wins(card) ? " won" : " lost");
  }
  return line;
}

std::string step_line(const RecalledGame& game, const GameStep& step) {
  const auto& v = step.values;
  if (step.name == TopGame::kDrawStep) {
    if (auto line = top_game_line(game, v); !line.empty()) return line;
  } else if (step.name == FeatureSelect::kChosenStep && v.size() == 1 && v[0] >= 0 &&
             v[0] < FeatureSelect::kBoxes) {
    return std::string("Feature: ") + FeatureSelect::FeatureNames[static_cast<size_t>(v[0])];
  } else if (step.name == FeatureSelect::kPaidStep && v.size() == 1) {
    return "Feature won " + std::to_string(v[0]);
  } else if (step.name == Gamble::kPicksStep) {
    if (auto line = gamble_line(v); !line.empty()) return line;
  }
  // Also reached by a known step whose values failed their checks, such as a feature number
  // outside the boxes.
  return step.name + ": " + values_text(v);
}

}  // namespace

LeadingSymbols leading(const RecalledGame& game, int32_t symbol_class) {
  const ReelWindow window{[&game](int32_t reel, int32_t row) {
                            return game.window[static_cast<size_t>(reel)][static_cast<size_t>(row)];
                          },
                          {}};
  return scan_leading(window, symbol_class);
}

std::vector<std::string> step_lines(const RecalledGame& game) {
  std::vector<std::string> lines;
  for (const GameStep& step : game.record.steps) lines.push_back(step_line(game, step));
  return lines;
}

nlohmann::ordered_json recall_json(const RecalledGame& game) {
  auto j = nlohmann::ordered_json::parse(GameHistory::to_text(game));
  nlohmann::ordered_json symbols = nlohmann::ordered_json::array();
  // Reels are the outer array and rows the inner, the same order as game.window.
  for (const auto& reel : game.window) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const int32_t symbol : reel) rows.push_back(symbol_name(symbol));
    symbols.push_back(rows);
  }
  j["window_symbols"] = symbols;
  j["started_text"] = utc_text(game.record.started);
  j["steps_text"] = step_lines(game);
  return j;
}

std::string utc_text(int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  // The text is 23 characters for a four-digit year, so 32 leaves room for it and its terminator;
  // 0 seconds gives 1970-01-01 00:00:00 UTC.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return text;
}

}  // namespace bv::game
