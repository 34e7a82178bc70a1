#include "src/scenes/look_behaviours.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/tweens.h"

namespace bv::game {
namespace {

// The first T on the object or below it that shows with it. It reads the children's own flags:
// while the object is being shown, their hierarchy flags are refreshed only after its own.
template <class T>
T* first_shown(const GameObject& object) {
  if (auto* t = object.get_component<T>()) return t;
  for (const GameObject* child : object.children()) {
    if (!child->active_self()) continue;
    if (auto* t = first_shown<T>(*child)) return t;
  }
  return nullptr;
}

template <class T>
void replay_first(const GameObject& object) {
  if (auto* t = first_shown<T>(object)) {
    t->play_forward();
    t->reset_to_beginning();  // forward now, so back to `from` even after a reverse close
  }
}

}  // namespace

void RenderQueue::start() {
  // Hidden children too: they join the group when they show.
  std::vector<Widget*> widgets;
  game_object().get_components_in_children(widgets, true);
  const int order = m_type == RenderType::FRONT ? 1 : -1;
  for (Widget* w : widgets) w->sorting_order = order;
}

void ResetTweens::on_enable() {
  replay_first<TweenAlpha>(game_object());
  replay_first<TweenPosition>(game_object());
  replay_first<TweenScale>(game_object());
}

void UVRect::start() {
  texture_offset = {1 - uvrect.x / kSheetWidth, 1 - uvrect.y / kSheetHeight};
  texture_scale = {uvrect.width / kSheetWidth, uvrect.height / kSheetHeight};
  for (const auto& c : game_object().components()) {
    auto* picture = dynamic_cast<Picture*>(c.get());
    if (picture && picture->image)
      picture->rect = texture_window(picture->image->width(), picture->image->height(),
                                     texture_offset, texture_scale);
  }
}

}  // namespace bv::game
