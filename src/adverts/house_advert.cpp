/*
 * Plays one timed full-screen advert and reports its two milestones. Show builds the object and
 * sets its time before start runs; start hides the close button and begins the countdown, whose
 * end reveals the button and calls on_watched. A press then leads to Close, so the watched report
 * comes before the closed one.
 */
#include "src/adverts/house_advert.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/ui_button.h"

namespace bv::game {
namespace {

HouseAdvert& bare_advert() {
  auto& object = World::create(HouseAdvert::kPrefab);
  object.add_component<Collider>().size = {100000, 100000};
  auto& close = World::create(HouseAdvert::kCloseButton, &object);
  close.add_component<Collider>();
  close.add_component<bv::UIButton>();
  auto& advert = object.add_component<HouseAdvert>();
  advert.CloseButton = &close;
  return advert;
}

}  // namespace

HouseAdvert& HouseAdvert::Show(double seconds) {
  HouseAdvert* advert = nullptr;
  if (World::has_prefab(kPrefab)) {
    GameObject* object = World::instantiate(kPrefab, {0, 0, 0});
    advert = object ? object->get_component<HouseAdvert>() : nullptr;
  }
  if (!advert) advert = &bare_advert();
  advert->Seconds = seconds;
  advert->game_object().dont_destroy_on_load();
  return *advert;
}

void HouseAdvert::start() {
  if (auto* close = CloseButton.get()) {
    close->set_active(false);
    if (auto* button = close->get_component<bv::UIButton>()) button->on_click = [this] { Close(); };
  }
  start_routine(Run());
}

Routine HouseAdvert::Run() {
  // With Seconds at 2.5 the label reads 3, 2, 1 and the waits are 1, 1 and 0.5, so the fraction is
  // kept; zero or less skips straight to the end.
  for (double left = Seconds; left > 0; left -= 1) {
    if (auto* label = CountdownLabel.get()) label->text = std::to_string(int(std::ceil(left)));
    co_await seconds(std::min(1.0, left));
  }
  if (auto* label = CountdownLabel.get()) label->text.clear();
  if (auto* close = CloseButton.get()) close->set_active(true);
  if (on_watched) on_watched();
}

void HouseAdvert::Close() {
  // Later calls do nothing, so on_closed is reported at most once.
  if (closed_) return;
  closed_ = true;
  World::destroy(&game_object());
  if (auto closed = on_closed) closed();
}

}  // namespace bv::game
