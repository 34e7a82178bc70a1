#include "src/assets/png_writer.h"

#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace bv::game {
namespace {

void put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

bool write_png(const Image& image, const std::filesystem::path& path) {
  std::string header;
  put32(header, uint32_t(image.width()));
  put32(header, uint32_t(image.height()));
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

  // Each row starts with filter type 0 (none).
  std::vector<uint8_t> raw;
  raw.reserve(size_t(image.height()) * (1 + size_t(image.width()) * 4));
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.at(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }
  uLongf packed_size = compressBound(uLong(raw.size()));
  std::string packed(packed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, raw.data(),
                uLong(raw.size()), 6) != Z_OK)
    return false;
  packed.resize(packed_size);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", "");
  std::ofstream file(path, std::ios::binary);
  file.write(png.data(), std::streamsize(png.size()));
  return bool(file);
}

}  // namespace bv::game
