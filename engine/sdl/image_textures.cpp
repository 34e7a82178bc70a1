/*
 * Keeps one SDL texture for each image drawn, keyed by the image's address, and refreshes it when
 * the image's version changes. Entries hold the image weakly, so the cache keeps none alive;
 * sweep() has to be called now and then to destroy the textures of those that are gone.
 */
#include "engine/sdl/image_textures.h"

#ifdef __GLIBC__
#include <malloc.h>  // malloc_trim: glibc's; the browser's allocator has none
#endif

#include <string>
#include <utility>

#include "engine/log/log.h"

namespace bv {
namespace {
// Compares owners, not addresses, which still works once the weak side has expired.
bool same_image(const std::weak_ptr<const Image>& a, const std::shared_ptr<const Image>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

ImageTextures::~ImageTextures() {
  for (auto& [image, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ImageTextures::texture(const std::shared_ptr<const Image>& image) {
  if (!image || image->width() <= 0 || image->height() <= 0) return nullptr;
  auto it = entries_.find(image.get());
  // A new image can be allocated where a dead one was; without this check it would get the old
  // one's picture.
  if (it != entries_.end() && !same_image(it->second.image, image)) {
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    SDL_Texture* t = upload(*image);
    if (!t) return nullptr;
    entries_[image.get()] = Entry{image, t, image->version};
    return t;
  }
  Entry& e = it->second;
  if (e.version != image->version) {
    if (image->has_pixels())
      SDL_UpdateTexture(e.texture, nullptr, image->pixels().data(), image->width() * 4);
    else
      Log::error("an image changed after its pixels were released: it keeps its first look");
    // Recorded even when the pixels are gone, so the error is logged once per change and not at
    // every call.
    e.version = image->version;
  }
  return e.texture;
}

SDL_Texture* ImageTextures::upload(const Image& image) {
  if (!image.has_pixels()) {
    Log::error("an image whose pixels were released cannot be uploaded again");
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width(), image.height());
  if (!t) {
    Log::error("cannot make a " + std::to_string(image.width()) + "x" +
               std::to_string(image.height()) + " texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_UpdateTexture(t, nullptr, image.pixels().data(), image.width() * 4);
  if (image.release_after_upload) {
    image.release_pixels();
    released_ = true;
  }
  return t;
}

void ImageTextures::sweep() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.image.expired()) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
#ifdef __GLIBC__
  // The flag is cleared as it is read, so the heap is trimmed once per batch of releases, not at
  // every sweep.
  if (std::exchange(released_, false)) ::malloc_trim(0);
#endif
}

}  // namespace bv
