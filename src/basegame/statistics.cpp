/*
 * Keeps the running totals of play and prints them for the developer. start_statistics clears the
 * totals, record_game_end adds each win and stores them, and StatisticsSummary lists the counts
 * gathered by table row and feature. The totals live in the game object, the feature counts in
 * BaseGame's statics, and text goes out only while InPrint is on.
 */
#include "src/basegame/statistics.h"

#include "engine/settings/settings_store.h"
#include "src/basegame/base_game.h"
#include "src/record/store_change.h"
#include "src/rules/base_data.h"
#include "src/rules/math_variant.h"

namespace bv::game {
namespace {

void feature_block(std::string& out, std::string_view format_text, const BaseGame::FeatureStats& h,
                   const BaseGame::FeatureStats& w, const BaseGame::FeatureStats& a) {
  // The three entries of each array stand for 3, 4 and 5, hence the label i + 3.
  for (size_t i = 0; i < 3; ++i) out += format(format_text, i + 3, h[i], w[i], a[i]);
}

// The formatter has no field widths: "{0,8}" is written as the number right-aligned in 8.
std::string right(int32_t value, size_t width) {
  std::string text = std::to_string(value);
  // A number wider than the column is kept whole: 42 in 4 becomes two spaces and 42, while 123456
  // stays as it is.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

void start_statistics(BaseGame& game) {
  game.auto_gamenum = game.auto_vtp = game.auto_won = 0;
  auto& settings = SettingsStore::get();
  SettingsStore::Batch batch(settings);
  settings.set_int("AUTO_VTP", 0);
  settings.set_int("AUTO_WON", 0);
  settings.set_int("AUTO_GAMENUM", 0);
  statistic("#START#");
}

// Adds only the win; auto_vtp must already hold this game's stake when this is called, or the
// percentage is worked out from unequal totals.
void record_game_end(BaseGame& game, int32_t win) {
  game.auto_won += win;
  const int32_t pc = Gen::calc_pc(game.auto_vtp, game.auto_won);
  // The widths are worked out only for the file.
  if (DeveloperSwitches::InPrint) {
    statistic(
        " TOTVTP= {0} TOTWON= {1} REELWIN= {2} FEATWIN= {3} Feats= {4} TopGame= {5} PC= {6}.{7} \n",
        right(game.auto_vtp, 8), right(game.auto_won, 8), right(game.auto_reelwin, 4),
        right(BaseGame::auto_featwin, 4), right(BaseGame::auto_features, 4),
        right(BaseGame::auto_TopGames, 4), pc / 100, pc % 100);
  }
  if (!StoreChange::DeferSaves) store_statistics(game);
  if (DeveloperSwitches::InPrint && BaseGame::InFastAuto &&
      game.auto_gamenum % BaseGame::kSummaryEvery == 0) {
    statistic("{0}", BaseGame::StatisticsSummary());
  }
}

// AUTO_PC is worked out again from both totals at each store, so it matches the two values written
// beside it.
void store_statistics(const BaseGame& game) {
  auto& settings = SettingsStore::get();
  SettingsStore::Batch batch(settings);
  settings.set_int("AUTO_PC", Gen::calc_pc(game.auto_vtp, game.auto_won));
  settings.set_int("AUTO_VTP", game.auto_vtp);
  settings.set_int("AUTO_WON", game.auto_won);
  settings.set_int("AUTO_GAMENUM", game.auto_gamenum);
}

std::string BaseGame::StatisticsSummary() {
  std::string out = "**************Summary**************\n\n";
  // Each row by the value it pays in the variant in force, padded as the table's own text.
  const auto& values = MathVariants::InForce().win_values;
  for (const auto& row : BaseData::Wintable) {
    // Rows of type NONE have no value to show and keep their own text.
    std::string text = row.Type == BaseData::NONE
                           ? row.Text
                           : std::to_string(values[static_cast<size_t>(row.Index)]);
    if (text.size() < row.Text.size()) text.resize(row.Text.size(), ' ');
    out += format("{0}= {1}\n", text, row.Count);
  }
  feature_block(out, "Kockouts   {0} H= {1} W= {2} A= {3}\n", auto_KnockoutH, auto_KnockoutW,
                auto_KnockoutA);
  out += "\n";
  feature_block(out, "PickaWin   {0} H= {1} W= {2} A= {3}\n", auto_PickaWinH, auto_PickaWinW,
                auto_PickaWinA);
  out += "\n";
  feature_block(out, "JewelTrain {0} H= {1} W= {2} A= {3}\n", auto_JewelTrainH, auto_JewelTrainW,
                auto_JewelTrainA);
  out += "\n";
  feature_block(out, "TopGames {0} H= {1} W= {2} A= {3}\n", auto_TopGameH, auto_TopGameW,
                auto_TopGameA);
  out += "\n";
  // The free games are counted in the game object, unlike the static feature counts, so without an
  // instance the line shows 0.
  out += format("FreeGames= {0}\n", instance ? instance->auto_freegames : 0);
  return out;
}

}  // namespace bv::game
