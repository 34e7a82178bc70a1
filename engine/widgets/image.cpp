#include "engine/widgets/image.h"

namespace bv {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Image Image::outline(int width, int height) {
  Image image(0, 0);
  image.width_ = width;
  image.height_ = height;
  return image;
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
