#include "src/cabinet/slide_glass.h"

#include "engine/settings/settings_store.h"
#include "src/cabinet/lines.h"

namespace bv::game {

void SlideGlass::SlideToTop() {
  if (DisableSlide) return;
  targety = -1;
  speed = 1;
  Lines::CycleStop();
}

void SlideGlass::SlideToBot() {
  if (DisableSlide) return;
  targety = 0;
  Lines::CycleStop();
}

void SlideGlass::start() {
  DisableSlide = false;
  AnchorCopy = Anchor;
  // The launch slide needs the top glass; the request is used up all the same.
  auto& settings = SettingsStore::get();
  if (settings.get_int("DefaultView", 0) > 0) settings.set_int("DefaultView", 0);
  AtDestination = true;
}

void SlideGlass::reset() {
  targety = 0;
  speed = 1;
  DisableSlide = false;
  AtDestination = true;
  AnchorCopy = nullptr;
}

}  // namespace bv::game
