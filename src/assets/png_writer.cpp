/*
 * Hands the image's pixels to the engine's PNG writer as tightly packed four-byte RGBA, taking an
 * empty result to mean success.
 */
#include "src/assets/png_writer.h"

#include "engine/png/png_file.h"

namespace bv::game {

bool write_png(const Image& image, const std::filesystem::path& path) {
  static_assert(sizeof(Rgba) == 4);
  const auto* bytes = reinterpret_cast<const uint8_t*>(image.pixels().data());
  return bv::write_png(path, image.width(), image.height(), 4,
                       {bytes, image.pixels().size() * sizeof(Rgba)})
      .empty();
}

}  // namespace bv::game
