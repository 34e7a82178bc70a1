/*
 * Builds a whole PNG in memory and writes it in one go. The shape is checked first, then the rows
 * are laid out behind filter bytes and compressed, and the result is wrapped in the chunks IHDR,
 * IDAT and IEND. Nothing touches the disc until compression has succeeded, so a refused image
 * leaves an existing file alone.
 */
#include "engine/png/png_file.h"

#include <zlib.h>

#include <fstream>
#include <vector>

namespace bv {
namespace {

void put32(std::string& out, uint32_t v) {
  // PNG stores its integers with the most significant byte first.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, uint32_t(data.size()));
  // The checksum covers the type and the data but not the length, so these two are joined first.
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string write_png(const std::filesystem::path& path, int width, int height, int channels,
                      std::span<const uint8_t> pixels) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4))
    return "unsupported image shape";
  const size_t row = size_t(width) * size_t(channels);
  if (pixels.size() != row * size_t(height)) return "pixel data does not match the size";

  std::string header;
  put32(header, uint32_t(width));
  put32(header, uint32_t(height));
  // PNG's colour type is 6 for RGBA and 2 for RGB.
  const char colour_type = channels == 4 ? 6 : 2;
  header += std::string({8, colour_type, 0, 0, 0});  // 8 bits, deflate, no filter, no interlace

  // Each row starts with filter type 0 (none).
  std::vector<uint8_t> raw;
  // A 2 × 2 RGB image needs 2 × (1 + 6) = 14 bytes.
  raw.reserve(size_t(height) * (1 + row));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto line = pixels.subspan(size_t(y) * row, row);
    raw.insert(raw.end(), line.begin(), line.end());
  }
  // This is the worst case; compress2 replaces it with the real length, to which the string is
  // then cut.
  uLongf packed_size = compressBound(uLong(raw.size()));
  std::string packed(packed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, raw.data(),
                uLong(raw.size()), 6) != Z_OK)
    return "cannot compress the pixels";
  packed.resize(packed_size);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", "");
  std::ofstream file(path, std::ios::binary);
  if (!file) return "cannot open " + path.string();
  file.write(png.data(), std::streamsize(png.size()));
  // Closing flushes the stream, so a late write error still shows in the check below.
  file.close();
  return file ? std::string() : "cannot write " + path.string();
}

}  // namespace bv
