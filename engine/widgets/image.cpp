/*
 * Holds pixel images, the arithmetic of texture windows and one registry of sprites for the whole
 * process. Pointers returned by the lookup stay valid until the registry is cleared, and adding a
 * sprite under an existing name changes the frame they point at.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bv {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Image Image::outline(int width, int height) {
  // Built as 0 × 0 so that no pixels are allocated; at() must not be called on the result.
  Image image(0, 0);
  image.width_ = width;
  image.height_ = height;
  return image;
}

namespace {

// One axis of a texture window: the first pixel and the count, within 0..size.
std::pair<int, int> window_span(int size, float offset, float scale) {
  // Wraps the offset: -0.25 becomes 0.75, so size 100 and scale 0.5 give first 75 and last 125,
  // clamped to 100, a count of 25.
  const float start = offset - std::floor(offset);
  const int first = std::clamp(static_cast<int>(std::lround(start * size)), 0, size);
  const int last = std::clamp(static_cast<int>(std::lround((start + scale) * size)), first, size);
  return {first, last - first};
}

}  // namespace

PixelRect texture_window(int width, int height, Vec2 offset, Vec2 scale) {
  const auto [x, w] = window_span(width, offset.x, scale.x);
  const auto [v, h] = window_span(height, offset.y, scale.y);
  // Flips v to count from the top: height 100, v 0 and h 25 give y 75.
  return {x, height - v - h, w, h};
}

Atlases::Map& Atlases::map() {
  static Map m;
  return m;
}

void Atlases::add(std::string atlas, std::string sprite, SpriteFrame frame) {
  map()[std::move(atlas)][std::move(sprite)] = std::move(frame);
}

const SpriteFrame* Atlases::find(std::string_view atlas, std::string_view sprite) {
  auto a = map().find(atlas);
  if (a == map().end()) return nullptr;
  auto s = a->second.find(sprite);
  return s == a->second.end() ? nullptr : &s->second;
}

void Atlases::clear() {
  map().clear();
}

}  // namespace bv
