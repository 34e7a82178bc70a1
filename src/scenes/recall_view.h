#pragma once
// RecallView: the last ten finished games shown one by one over the scene, plainly marked
// RECALL: the window of all six reels in the game's own symbol art with the lines that paid
// stroked as the win display strokes them, the stake and the choice played, each line win, the
// top game, the feature and the gamble, and the meters before and after. Previous goes to the
// game before, Next to the game after, Back closes it. It holds the game cycle while it is up and
// touches no money. Opened from the help scene's Recall button and the recall key (the object
// "RecallOpen" of the game and help scenes).
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "src/core/cycle_flags.h"
#include "src/rules/base_data.h"

namespace bv::game {

// The strokes of the lines a recalled game paid, through the centres of the view's cells.
class RecallLines : public Widget {
 public:
  // Set in the view: the cell centres of rows 0 … 2 of reels 0 … 4, in this object's units.
  std::array<std::array<Vec3, 3>, BaseData::BASEGAMEREELS_COUNT> Cells{};
  std::vector<int> PaidLines;  // 1 … 20

  void draw(Canvas& canvas) const override;
};

class RecallView : public Component {
 public:
  static constexpr int kReels = BaseData::MAXGAMEREELS_COUNT;
  static inline RecallView* instance = nullptr;

  // Opens the view over the scene's "UIRoot"; nothing while one is up.
  static void Open();
  static bool Showing() { return instance != nullptr; }
  // The game scene lets it open while no game is in progress and nothing holds the cycle.
  static bool MayOpen();

  int Recalled = 1;  // 1 = the latest game

  // Set by the builder.
  std::array<std::array<Weak<Sprite>, 3>, kReels> Cells;
  std::array<std::array<Weak<Sprite>, 3>, kReels> CellBacks;
  Weak<RecallLines> Lines;
  Weak<Label> Which, Played, LineWins, Steps, Before, After, Empty;
  Weak<GameObject> Page;  // everything of a game, hidden while there is none

  void awake() override;
  void start() override;
  void on_destroy() override;

  void Previous();
  void Next();
  void Back();
  // Draws game `Recalled` (or the empty notice).
  void show();

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 private:
  std::optional<FlowHold> hold_;
};

// Adds the object "RecallOpen" under `root`: a button whose click opens the view. Shown with
// `caption` at `at` (the help scene's button), or, with no caption, reached only by its key.
void add_recall_opener(GameObject& root, const char* caption, Vec3 at);

}  // namespace bv::game
