#pragma once
// The game's sounds, synthesised at start-up and found by the names of the clip fields that
// play them ("Sfx_till", "SFX_GambleCard", "ReelStopTones_3" for element 3 of an array,
// "Sfx_FGbackground_0" for the free-games intro and "_1" for its loop). Fields that play the
// same sound ("SFX_Till" and "Sfx_till") share one clip.
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace bv::game {

class GameSounds {
 public:
  // Null for a name that was never made.
  static ClipRef get(std::string_view name);
  // Music clips are made to loop: they start and end at silence on a whole bar.
  static bool is_music(std::string_view name);
  static const std::map<std::string, ClipRef, std::less<>>& all();
  static void add(std::string name, ClipRef clip, bool music = false);
  static void reset();

 private:
  struct Registry {
    std::map<std::string, ClipRef, std::less<>> clips;
    std::map<std::string, bool, std::less<>> music;
  };
  static Registry& registry();
};

struct SoundStats {
  int clips = 0;  // distinct clips
  size_t sample_bytes = 0;
  double seconds = 0;  // of all distinct clips together
};

// Makes every sound and registers it (replacing earlier ones of the same names).
SoundStats make_game_sounds();

}  // namespace bv::game
