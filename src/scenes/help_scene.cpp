/*
 * Runs the help screen with two page holders: ScreenShowing stays in place while ScreenNext slides
 * over it. NextPressed advances the page number and starts Slide, which ends with ScreenNext
 * parked off screen again. The sliding flag keeps a second slide from starting meanwhile.
 */
#include "src/scenes/help_scene.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "src/cabinet/sounds.h"
#include "src/core/scene_names.h"
#include "src/scenes/game_scene.h"

namespace bv::game {

// Pages are picked by child order, so they must be added in page order. An index out of range
// hides them all.
void show_page(GameObject& screen, int page) {
  const auto& pages = screen.children();
  for (size_t i = 0; i < pages.size(); ++i) pages[i]->set_active(static_cast<int>(i) == page);
}

void HelpScene::start() {
  Sounds::StopMUS();
  PageShowing = 0;
  NextPagePos = {kSlideDistance, 0, 0};
  move_next_screen();
  if (auto* showing = ScreenShowing.get()) show_page(*showing, 0);
  sliding = false;
}

void HelpScene::NextPressed() {
  // The PageCount test also guards the modulo below.
  if (sliding || PageCount == 0) return;
  PageShowing = (PageShowing + 1) % PageCount;
  Sounds::PlaySFX(SFX_Slide);
  sliding = true;
  start_routine(Slide(PageShowing));
}

void HelpScene::BackPressed() {
  start_routine(Back());
}

void HelpScene::move_next_screen() {
  if (auto* next = ScreenNext.get()) next->transform.local_position = NextPagePos;
}

Routine HelpScene::Slide(int page) {
  if (auto* next = ScreenNext.get()) show_page(*next, page);
  NextPagePos.x = kSlideDistance;
  move_next_screen();
  while (NextPagePos.x > 0) {
    co_await next_frame();
    NextPagePos.x = std::max(0.0f, NextPagePos.x - kSlideDistance * Time::delta_time());
    move_next_screen();
  }
  // The page underneath changes while still covered, and the cover leaves a frame later, so the
  // old page does not flash up.
  if (auto* showing = ScreenShowing.get()) show_page(*showing, page);
  co_await next_frame();
  NextPagePos.x = kSlideDistance;
  move_next_screen();
  sliding = false;
}

Routine HelpScene::Back() {
  co_await seconds(kBackDelay);
  change_scene(kGameSceneName, SceneLoad::in_background);
}

}  // namespace bv::game
