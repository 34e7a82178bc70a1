/*
 * Fades a group by writing one alpha to each widget found on the object and below it, and reads
 * the first widget's alpha as the group's.
 */
#include "engine/widgets/tweens.h"

#include <vector>

#include "engine/widgets/widget.h"

namespace bv {
namespace {
std::vector<Widget*> widgets_below(const GameObject& o) {
  std::vector<Widget*> out;
  o.get_components_in_children(out, true);
  return out;
}
}  // namespace

float TweenAlpha::current() const {
  const auto widgets = widgets_below(game_object());
  return widgets.empty() ? 1.0f : widgets.front()->alpha;
}

// The widgets are collected anew at each call, so ones added during a fade join it.
void TweenAlpha::set(float a) {
  for (auto* w : widgets_below(game_object())) w->alpha = a;
}

}  // namespace bv
