#pragma once
// The GPU copies of the game's images. An image is uploaded the first time it is drawn and
// again when its `version` changes; the texture is dropped once the image itself is gone. An
// image marked `release_after_upload` has its pixels freed right after its first upload.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/widgets/image.h"

namespace bv {

class ImageTextures {
 public:
  explicit ImageTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ImageTextures();
  ImageTextures(const ImageTextures&) = delete;
  ImageTextures& operator=(const ImageTextures&) = delete;

  // The texture showing the image as it is now; null if it cannot be made.
  SDL_Texture* texture(const std::shared_ptr<const Image>& image);
  // Drops the textures of images that no longer exist. When pixels were released since the
  // last sweep, the freed memory goes back to the system: large frees land in the allocator's
  // heaps (its mmap threshold grows with the art's big buffers) and would otherwise stay
  // resident for good.
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<const Image> image;  // tells a live image from a new one at the same address
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
  };
  SDL_Texture* upload(const Image& image);

  SDL_Renderer* renderer_;
  std::map<const Image*, Entry> entries_;
  bool released_ = false;
};

}  // namespace bv
