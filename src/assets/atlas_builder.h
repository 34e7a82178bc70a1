#pragma once
// Collects the sprites of one atlas and packs them, tallest first, onto shelves of 2048-pixel
// pages; each page becomes one Image and each sprite a frame of it in Atlases.
#include <string>
#include <vector>

#include "src/assets/surface.h"

namespace bv::game {

struct AtlasStats {
  int sprites = 0;
  int pages = 0;
  size_t pixel_bytes = 0;  // RGBA bytes of all pages
  std::vector<std::string> names;
};

class AtlasBuilder {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPadding = 2;  // transparent gap, so filtering never bleeds

  explicit AtlasBuilder(std::string atlas) : atlas_(std::move(atlas)) {}
  const std::string& name() const { return atlas_; }
  void add(std::string sprite, Surface surface);
  // Moves the sprites of another builder (a piece drawn apart) into this one.
  void take(AtlasBuilder&& other);
  // Packs the sprites added since the last pack onto pages of their own. Touches nothing
  // shared, so atlases pack side by side.
  void pack();
  // Registers every sprite with Atlases (packing any not yet packed) and returns what it made
  // since the last publish. Main thread only: Atlases is not locked.
  AtlasStats publish();

 private:
  // Kept as 8-bit pixels from the moment they are added: four times smaller than a surface.
  struct Entry {
    std::string name;
    Image image;
  };
  std::string atlas_;
  std::vector<Entry> entries_;
  std::vector<SpriteFrame> frames_;  // packed, in the order of packed_.names
  AtlasStats packed_;
};

}  // namespace bv::game
