// Synthesises the game's sounds and writes them as WAV files: `sound_to_wav DIR` writes every
// clip as DIR/<name>.wav, `sound_to_wav DIR NAME` only that one. Prints each clip's length and
// peak.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "src/assets/game_sounds.h"
#include "src/assets/wav_writer.h"

int main(int argc, char** argv) {
  using namespace bv::game;
  std::filesystem::path dir = argc > 1 ? argv[1] : ".";
  std::string only = argc > 2 ? argv[2] : "";
  std::filesystem::create_directories(dir);
  auto start = std::chrono::steady_clock::now();
  SoundStats stats = make_game_sounds();
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d clips, %.1f s of sound, %.1f MB of samples, made in %.0f ms\n", stats.clips,
              stats.seconds, stats.sample_bytes / 1048576.0, ms);
  for (const auto& [name, clip] : GameSounds::all()) {
    if (!only.empty() && name != only) continue;
    std::filesystem::path out = dir / (name + ".wav");
    if (!write_wav(*clip, out)) {
      std::fprintf(stderr, "cannot write %s\n", out.c_str());
      return 1;
    }
    std::printf("%-22s %6.3f s  peak %.2f%s\n", name.c_str(), clip->length(), clip->peak(),
                GameSounds::is_music(name) ? "  (loop)" : "");
  }
  return 0;
}
