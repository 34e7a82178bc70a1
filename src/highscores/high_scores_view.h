#pragma once
// HighScoresView: the table of NumRows rows that pages through the 100 entries of the local or
// the global table, the name label above the keyboard and the scene's buttons. Rows are copies
// of the row prefab (`RowPrefab`, of which `RowTemplate` is the hidden original) made when the
// object wakes.
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "src/core/scene_names.h"
#include "src/highscores/high_scores.h"
#include "src/highscores/row_item_view.h"

namespace bv::game {

class HighScoresView : public HighScores {
 public:
  static constexpr const char* kScoreBox = "ScoreBox";
  static constexpr const char* kHighlightHighest = "HighlightHighest";
  static constexpr const char* kHighlightPleaseWait = "HighlightPleaseWait";
  static constexpr const char* kPleaseWait = "Loading, Please Wait...";

  std::string OnMenuPressedScene = kGameSceneName;
  std::string RowPrefab;
  Weak<GameObject> RowTemplate;
  Weak<Widget> Frame;
  Weak<GameObject> FrameContents;
  std::vector<Weak<GameObject>> RowItems;
  std::vector<Weak<RowItemView>> RowItemsItem;
  Weak<Label> NameLabel;
  Weak<GameObject> GameCenterButtons;

  void OnNextPressed();
  void OnButtonMenu();
  void OnGameCenterPressed();
  void OnRankPressed();

  void SetPleaseWait(bool state) override;
  void SetGameCentre(bool state) override;
  void UpdateScores() override;
  void SetKeyboardNameLabel(const std::string& str) override;
  void ShowScores(bool show) override;

  void awake() override;
};

}  // namespace bv::game
