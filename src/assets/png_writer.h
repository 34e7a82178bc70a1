#pragma once
// Writes an RGBA image as a PNG file, for the art preview tool and tests.
#include <filesystem>

#include "engine/widgets/image.h"

namespace bv::game {

// False when the file cannot be written.
bool write_png(const Image& image, const std::filesystem::path& path);

}  // namespace bv::game
