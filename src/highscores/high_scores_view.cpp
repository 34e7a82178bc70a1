/*
 * Draws the high-score model with a fixed set of row objects that are reused for every page.
 * awake() builds the rows, and UpdateScores() refills them from the table and page the model has
 * selected. The model drives the rest through its hooks, and the buttons change the page or scene,
 * or open the platform's own screens.
 */
#include "src/highscores/high_scores_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/collider.h"

namespace bv::game {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kLocalRow{0.8f, 0.8f, 0.8f, 1};
constexpr Color kGlobalRow{0.8f, 0.8f, 0, 1};
// At ten rows a page this covers 100 entries.
constexpr int kPages = 10;

}  // namespace

void HighScoresView::awake() {
  // Must come before the row lists are sized. One row less than fits is used: a frame 440 high
  // with rows of 40 gives 11 - 1 = 10.
  if (AutoCalculateNumRows && Frame && RowHeight > 0)
    NumRows = int(std::floor(Frame->size.y / RowHeight)) - 1;
  RowItems.assign(size_t(std::max(NumRows, 0)), {});
  RowItemsItem.assign(RowItems.size(), {});
  SetKeyboardNameLabel(Player.UserName);
  GameObject* templ = RowTemplate.get();
  const Vec3 at = templ ? templ->transform.local_position : Vec3{};
  // The template only lends its position, so it is hidden and its collider no longer takes hits.
  if (templ) {
    templ->set_active(false);
    if (auto* collider = templ->get_component<Collider>()) collider->set_enabled(false);
  }
  for (int i = 0; i < NumRows; ++i) {
    GameObject* row = World::instantiate(RowPrefab, {}, FrameContents.get());
    // The rows not made stay null in both lists, and UpdateScores() passes over them.
    if (!row) break;
    row->transform.local_position = {at.x, at.y - float(i) * RowHeight, at.z};
    row->transform.local_scale = {1, 1, 1};
    row->name = "Row" + std::to_string(i);
    RowItems[size_t(i)] = row;
    RowItemsItem[size_t(i)] = row->get_component<RowItemView>();
    row->set_active(true);
  }
  SetGameCentre(false);
  if (auto* earth = EarthObject.get()) earth->set_active(true);
}

void HighScoresView::UpdateScores() {
  const ScoreTable& table = ShowingLocal ? LScores : GScores;
  const int highlight = ShowingLocal ? Lhighlightidx : Ghighlightidx;
  for (int j = 0; j < int(RowItems.size()); ++j) {
    GameObject* row = RowItems[size_t(j)].get();
    RowItemView* item = RowItemsItem[size_t(j)].get();
    if (!row || !item) continue;
    const int i = page * NumRows + j;
    // Rows past the last entry are hidden, and shown again when a later page fills them.
    row->set_active(i < MAXENTRIES);
    if (i >= MAXENTRIES) continue;
    const Highscores_struct& entry = table[size_t(i)];
    if (auto* l = item->PositionLabel.get()) l->text = std::to_string(i + 1);
    if (auto* l = item->NameLabel.get()) l->text = entry.UserName;
    if (auto* l = item->ScoreLabel.get()) l->text = entry.ScoreTxt;
    // The highlight is a table index, so it lights a row only on its own page.
    if (i == highlight)
      item->SetData(kWhite, kHighlightHighest);
    else
      item->SetData(ShowingLocal ? kLocalRow : kGlobalRow, kScoreBox);
  }
}

void HighScoresView::SetPleaseWait(bool state) {
  // Redrawing the rows is what removes the sign, since it overwrites the first row's name and
  // colour.
  if (!state) {
    UpdateScores();
    return;
  }
  // No rows exist until awake() has built them.
  if (RowItemsItem.empty()) return;
  RowItemView* first = RowItemsItem.front().get();
  if (!first) return;
  if (auto* l = first->NameLabel.get()) l->text = kPleaseWait;
  first->SetData(kWhite, kHighlightPleaseWait);
}

void HighScoresView::SetGameCentre(bool state) {
  if (auto* buttons = GameCenterButtons.get()) buttons->set_active(state);
}

void HighScoresView::ShowScores(bool show) {
  if (auto* contents = FrameContents.get()) contents->set_active(show);
}

void HighScoresView::SetKeyboardNameLabel(const std::string& str) {
  if (auto* label = NameLabel.get()) label->text = str;
}

void HighScoresView::OnNextPressed() {
  // Page 9 is followed by page 0.
  page = page < kPages - 1 ? page + 1 : 0;
  UpdateScores();
}

void HighScoresView::OnButtonMenu() {
  start_routine(LoadScene(OnMenuPressedScene, 1.5));
}

void HighScoresView::OnGameCenterPressed() {
  // Does nothing unless the sign-in succeeded.
  if (ServerFound == Server::GAMECENTRE) LeaderboardService::get().show_leaderboard();
}

void HighScoresView::OnRankPressed() {
  if (ServerFound == Server::GAMECENTRE) LeaderboardService::get().show_achievements();
}

}  // namespace bv::game
