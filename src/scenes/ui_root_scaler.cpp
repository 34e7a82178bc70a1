/*
 * Copies the screen's current layout scale onto the object's own transform.
 */
#include "src/scenes/ui_root_scaler.h"

#include "engine/core/game_object.h"
#include "engine/widgets/screen.h"

namespace bv::game {

void UIRootScaler::fit() {
  transform().local_scale = Screen::layout_root_scale();
}

}  // namespace bv::game
