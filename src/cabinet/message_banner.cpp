/*
 * Opens and closes a scroll banner with routines that move one shared progress value, pc, between
 * 0.01 and 1 and draw the scroll's width and the label's stretch from it. Requests go through the
 * singleton claimed in start(). Each one stops the running routine first, because two at once
 * would pull pc in opposite directions.
 */
#include "src/cabinet/message_banner.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/widgets/label.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

Label* label_of(const Weak<GameObject>& object) {
  auto* o = object.get();
  return o ? o->get_component<Label>() : nullptr;
}

}  // namespace

void MessageBanner::OpenScroll(const std::string& message) {
  if (!instance) return D::warn("MessageBanner: no banner to open for \"{0}\"", message);
  instance->open(message);
}

void MessageBanner::CloseScroll() {
  if (!instance) return D::warn("MessageBanner: no banner to close");
  instance->close();
}

std::string MessageBanner::Text() {
  auto* label = instance ? label_of(instance->LabelObject) : nullptr;
  return label ? label->text : "";
}

bool MessageBanner::IsOpen() {
  auto* banner = instance ? instance->BannerObject.get() : nullptr;
  return banner && banner->active_self();
}

void MessageBanner::open(const std::string& message) {
  stop_routine(running_);
  set_width(StartWidth);
  pc = kClosed;
  remember_label_scale();
  if (auto* label = label_of(LabelObject)) label->text = message;
  running_ = start_routine(Opening());
}

// Leaves pc as it is, so the closing runs back from wherever an interrupted opening had got to.
void MessageBanner::close() {
  stop_routine(running_);
  set_width(EndWidth);
  remember_label_scale();
  running_ = start_routine(Closing());
}

Routine MessageBanner::Opening() {
  if (auto* banner = BannerObject.get()) banner->set_active(true);
  // At a Speed of 2 this takes about half a second.
  while (pc < 1) {
    pc += Speed * Time::delta_time();
    show_progress();
    co_await next_frame();
  }
}

Routine MessageBanner::Closing() {
  while (pc > kClosed) {
    pc -= Speed * Time::delta_time();
    show_progress();
    co_await next_frame();
  }
  // Hidden last, so IsOpen() stays true while the banner is closing.
  if (auto* banner = BannerObject.get()) banner->set_active(false);
}

void MessageBanner::show_progress() {
  // Sorted because std::clamp needs its bounds in order, and StartWidth may be the larger. With
  // widths 0 and 600, pc 0.5 gives 300, and a last step past 1 still gives 600.
  const float lo = std::min(StartWidth, EndWidth), hi = std::max(StartWidth, EndWidth);
  set_width(std::clamp(StartWidth + (EndWidth - StartWidth) * pc, lo, hi));
  if (auto* label = LabelObject.get()) label->transform.local_scale = {pc, scale.y, scale.z};
}

void MessageBanner::set_width(float width) {
  if (auto* scroll = ScrollSprite.get()) scroll->size.x = width;
}

void MessageBanner::remember_label_scale() {
  // Only y and z are used later, as pc replaces x, so x may be caught in mid-stretch.
  if (auto* label = LabelObject.get()) scale = label->transform.local_scale;
}

void MessageBanner::start() {
  if (!claim_singleton(instance, this)) return;
  if (!BannerObject.get()) D::warn("MessageBanner: no BannerObject set in the scene");
  if (auto* banner = BannerObject.get()) banner->set_active(false);
}

void MessageBanner::reset() {
  instance = nullptr;
  pc = kClosed;
  scale = {1, 1, 1};
}

}  // namespace bv::game
