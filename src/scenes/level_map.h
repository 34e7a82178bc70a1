#pragma once
// LevelMap: the level map on the lower glass. Its button (or the M key) unrolls the scroll over
// a dimmed machine, with a green pin on every level reached and a red one on the next; another
// press, or a touch on the scroll or beside it, rolls it up again. The game waits while the map
// is out (it keeps a FlowHold), and presses during a roll are ignored.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/widgets/label.h"
#include "src/core/cycle_flags.h"
#include "src/scenes/map.h"

namespace bv::game {

class LevelMap : public Component {
 public:
  static constexpr float kUnrollSeconds = 1.2f;
  static constexpr float kRollupSeconds = 0.8f;

  static inline LevelMap* instance = nullptr;

  Weak<Map> Scroll;
  Weak<GameObject> Backdrop;  // the dimming and the caption, shown while the map is out
  Weak<Label> Caption;
  bool showing = false;

  void OnMapPressed();
  // Where level `level`'s pin stands (on its stop's disc), in the scroll's own units.
  static Vec2 StopPoint(int level);
  // The line under the map: the level reached, the points and what the next level gives.
  static std::string CaptionText();

  void start() override;
  void on_destroy() override;

 private:
  void place_markers(Map& map);
  Routine Close();

  std::optional<FlowHold> hold_;
};

// Builds the map's pop-up and its toggle on the lower glass of the game scene under `root`,
// and registers the marker prefabs ("MapMarkerGreen", "MapMarkerRed").
void build_level_map(GameObject& root);

}  // namespace bv::game
