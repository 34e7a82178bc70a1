/*
 * Draws a named atlas frame, or a stand-out box when the lookup fails. Failures are remembered by
 * atlas and sprite name together, and a static-state reset forgets them.
 */
#include "engine/widgets/sprite.h"

#include <set>

#include "engine/core/statics.h"
#include "engine/log/log.h"

namespace bv {
namespace {

std::set<std::string>& reported() {
  static std::set<std::string> names;
  return names;
}

[[maybe_unused]] const bool registered = [] {
  StaticState::on_reset([] { reported().clear(); });
  return true;
}();

void report_missing(const std::string& atlas, const std::string& sprite) {
  // insert() reports true only for a new pair, so a sprite missing every frame does not flood the
  // log.
  if (reported().insert(atlas + "/" + sprite).second) {
    Log::warn("Missing sprite \"" + sprite + "\" in atlas \"" + atlas + "\"");
  }
}

}  // namespace

const SpriteFrame* Sprite::frame() const {
  return sprite_name.empty() ? nullptr : Atlases::find(atlas, sprite_name);
}

void Sprite::draw(Canvas& canvas) const {
  // Past this test a null frame can only mean a missing sprite.
  if (sprite_name.empty()) return;
  if (const SpriteFrame* f = frame()) {
    canvas.draw_sprite(*f, world_quad(), draw_color(), fill);
    return;
  }
  report_missing(atlas, sprite_name);
  canvas.fill_rect(world_quad(), {1, 0, 1, draw_color().a});
}

}  // namespace bv
