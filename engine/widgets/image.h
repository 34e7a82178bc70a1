#pragma once
// CPU-side RGBA images and sprite atlases. The game draws its art into images at start-up; the
// window front end uploads each image as a texture the first time it is drawn (and again when
// its `version` changes). Headless runs never upload anything.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace bv {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
 public:
  Image(int width, int height);
  // An image of that size with no pixel storage: all a run that never draws needs of it.
  static Image outline(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<Rgba>& pixels() const { return pixels_; }
  std::vector<Rgba>& pixels() { return pixels_; }
  // Bumped by whoever changes the pixels after the image has been drawn once.
  uint64_t version = 0;

  // Set by the maker of an image whose pixels never change again (the game's atlases): the
  // window front end then frees the pixels once they are on the GPU, as nothing reads them
  // there but the upload. Such an image is uploaded once only: its `version` must not change
  // afterwards, and pixels() is empty from then on (width and height stay).
  bool release_after_upload = false;
  bool has_pixels() const { return !pixels_.empty(); }
  // Frees the pixel storage. Const because viewers hold images as const and the pixels are only
  // their staging copy; call it only when the contract above holds.
  void release_pixels() const { std::vector<Rgba>().swap(pixels_); }

 private:
  int width_, height_;
  mutable std::vector<Rgba> pixels_;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // y measured from the top of the image
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels of a width × height texture that a texture offset and scale show. Both are
// fractions of the texture, u from the left and v from the bottom as textures count them; an
// offset wraps (1 is 0), and a window running past an edge stops there: nothing repeats a texture.
PixelRect texture_window(int width, int height, Vec2 offset, Vec2 scale);

// One named sprite: a rectangle of an atlas image.
struct SpriteFrame {
  std::shared_ptr<const Image> image;
  PixelRect rect;
};

// Named atlases of named sprites ("ButtonsLit_Start" in atlas "Buttons", ...).
class Atlases {
 public:
  static void add(std::string atlas, std::string sprite, SpriteFrame frame);
  static const SpriteFrame* find(std::string_view atlas, std::string_view sprite);
  static void clear();

  // Whether anything will read atlas pixels. The headless front end turns it off before the
  // scenes make their art: sprites then keep their sizes (layout and hit tests need them) and
  // no pixels. On by default.
  static bool pixels_wanted() { return pixels_wanted_; }
  static void set_pixels_wanted(bool wanted) { pixels_wanted_ = wanted; }

 private:
  static inline bool pixels_wanted_ = true;
  using Map = std::map<std::string, std::map<std::string, SpriteFrame, std::less<>>, std::less<>>;
  static Map& map();
};

}  // namespace bv
