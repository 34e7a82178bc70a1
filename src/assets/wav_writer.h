#pragma once
// Writes a clip as a 16-bit mono WAV file, to listen to or measure a synthesised sound.
#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace bv::game {

bool write_wav(const AudioClip& clip, const std::filesystem::path& path);

}  // namespace bv::game
