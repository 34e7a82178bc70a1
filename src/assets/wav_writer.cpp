/*
 * Builds the whole WAV file in memory, 44 header bytes and then two bytes per sample, and writes
 * it in one go.
 */
#include "src/assets/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace bv::game {
namespace {

// Lowest byte first, as WAV requires: 44100 in 4 bytes becomes 44 AC 00 00 in hex.
void put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool write_wav(const AudioClip& clip, const std::filesystem::path& path) {
  uint32_t data_bytes = uint32_t(clip.samples.size() * 2);
  std::string out = "RIFF";
  // The size leaves out the first 8 bytes, so 44 - 8 = 36 plus the samples.
  put(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, uint32_t(clip.rate), 4);
  put(out, uint32_t(clip.rate * 2), 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, data_bytes, 4);
  // Clamped before scaling, as a sample beyond ±1 would not fit in 16 bits; 1 becomes 32767 and -1
  // becomes -32767.
  for (float s : clip.samples)
    put(out, uint32_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))), 2);
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), std::streamsize(out.size()));
  return bool(file);
}

}  // namespace bv::game
