/*
 * Every target constructed calls install again, so install must tolerate repeats.
 */
#include "engine/widgets/pointer_target.h"

#include "engine/widgets/ui_input.h"

namespace bv {

PointerTarget::PointerTarget() {
  UiInput::install();
}

}  // namespace bv
