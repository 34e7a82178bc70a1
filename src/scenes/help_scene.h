#pragma once
// "HelpScene": the game's rules on full-screen pages, each generated from the data the game
// plays by (help_pages.h). Next slides the following page in from the right over the shown
// one, taking a second; Back returns to the game scene.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "src/core/scene_names.h"

namespace bv::game {

class HelpScene : public Component {
 public:
  static constexpr float kSlideDistance = 1024;  // from off the right edge, per second
  static constexpr double kBackDelay = 0.1;

  // Each holds one child per page, only the page it shows active. ScreenNext draws above.
  Weak<GameObject> ScreenShowing, ScreenNext;
  int PageCount = 0;
  int PageShowing = 0;
  Vec3 NextPagePos{};
  bool sliding = false;
  ClipRef SFX_Slide;

  void start() override;
  void NextPressed();
  void BackPressed();

 private:
  Routine Slide(int page);
  Routine Back();
  void move_next_screen();
};

// Shows child `page` of `screen` and hides the others.
void show_page(GameObject& screen, int page);

}  // namespace bv::game
