#pragma once
// Writing screenshots as PNG files: 8-bit RGB, zlib stream of stored (uncompressed) blocks, so
// no compression library is needed; the files are larger than usual but read everywhere.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bv {

// `rgb` holds width × height pixels, three bytes each, rows from the top. Returns an empty
// string on success, else why the file could not be written.
std::string write_png(const std::filesystem::path& path, int width, int height,
                      const std::vector<uint8_t>& rgb);

}  // namespace bv
