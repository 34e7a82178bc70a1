#pragma once
// Writing PNG files: 8-bit RGB or RGBA, zlib-compressed, no filtering. Screenshots and the art
// preview both go through it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace bv {

// `pixels` holds width × height pixels of `channels` bytes each (3 for RGB, 4 for RGBA), rows
// from the top. Returns an empty string on success, else why the file could not be written.
std::string write_png(const std::filesystem::path& path, int width, int height, int channels,
                      std::span<const uint8_t> pixels);

}  // namespace bv
