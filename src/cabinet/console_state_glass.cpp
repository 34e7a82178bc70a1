/*
 * Adds the sliding glass's "glass" object to the console's state line, taken directly from
 * SlideGlass's statics, so no instance has to be looked up or tested here.
 */
#include "src/cabinet/console_state_glass.h"

#include "src/cabinet/slide_glass.h"

namespace bv::game {

void register_glass_console(Console& console) {
  console.add_state("glass", [] {
    return nlohmann::json{{"position", SlideGlass::Position()},
                          {"target", SlideGlass::targety},
                          {"at_destination", SlideGlass::AtDestination},
                          {"disabled", SlideGlass::DisableSlide}};
  });
}

}  // namespace bv::game
