/*
 * Turns raw pointer reports into per-frame touches. pointer_down and pointer_up only edit raw_,
 * and touches_ changes when begin_frame compares the two lists, so readers see one steady state
 * between calls. A touch needs at least two begin_frame calls, one for Began and one for Ended.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace bv {

void Input::pointer_down(int id, Vec2 position) {
  for (auto& r : raw_) {
    if (r.id == id) {
      r.position = position;
      r.down = true;
      return;
    }
  }
  raw_.push_back({id, position, true});
}

void Input::pointer_up(int id) {
  for (auto& r : raw_) {
    // The entry stays in raw_ so that begin_frame can still report the release.
    if (r.id == id) r.down = false;
  }
}

void Input::set_hover(Vec2 position, bool inside) {
  hover_ = position;
  hover_inside_ = inside;
}

bool Input::hover(Vec2& position) {
  position = hover_;
  return hover_inside_;
}

void Input::begin_frame() {
  // Touches that ended last frame are gone now.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  std::vector<int> finished;
  for (const auto& r : raw_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id == r.id; });
    if (it == touches_.end()) {
      // A pointer pressed and released between two frames still begins, and ends next frame.
      touches_.push_back({r.id, r.position, TouchPhase::Began});
      continue;
    }
    if (!r.down) {
      it->position = r.position;
      it->phase = TouchPhase::Ended;
      finished.push_back(r.id);
    } else {
      // Compared before the stored position is overwritten, or no touch would ever read Moved.
      it->phase = (it->position == r.position) ? TouchPhase::Stationary : TouchPhase::Moved;
      it->position = r.position;
    }
  }
  // A released entry left here would match no touch next frame and begin a new one.
  std::erase_if(raw_, [&](const Raw& r) {
    return std::find(finished.begin(), finished.end(), r.id) != finished.end();
  });
}

void Input::reset() {
  raw_.clear();
  touches_.clear();
  hover_inside_ = false;
}

}  // namespace bv
