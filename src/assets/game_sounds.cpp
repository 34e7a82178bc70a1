#include "src/assets/game_sounds.h"

#include <future>
#include <set>
#include <vector>

#include "src/assets/sound_catalogue.h"

namespace bv::game {

GameSounds::Registry& GameSounds::registry() {
  static Registry r;
  return r;
}

ClipRef GameSounds::get(std::string_view name) {
  auto it = registry().clips.find(name);
  return it == registry().clips.end() ? nullptr : it->second;
}

bool GameSounds::is_music(std::string_view name) {
  auto it = registry().music.find(name);
  return it != registry().music.end() && it->second;
}

const std::map<std::string, ClipRef, std::less<>>& GameSounds::all() {
  return registry().clips;
}

void GameSounds::add(std::string name, ClipRef clip, bool music) {
  registry().music[name] = music;
  registry().clips[std::move(name)] = std::move(clip);
}

void GameSounds::reset() {
  registry() = {};
}

SoundStats make_game_sounds() {
  SoundStats stats;
  std::set<const AudioClip*> distinct;
  // Each sound is independent: synthesise them side by side, register them in order.
  std::vector<std::future<AudioClip>> made;
  for (const SoundRecipe& recipe : sound_recipes())
    made.push_back(std::async(std::launch::async, recipe.make));
  for (size_t i = 0; i < made.size(); ++i) {
    const SoundRecipe& recipe = sound_recipes()[i];
    AudioClip clip = made[i].get();
    clip.name = std::string(recipe.names.front());
    ClipRef shared = share(std::move(clip));
    for (std::string_view name : recipe.names)
      GameSounds::add(std::string(name), shared, recipe.music);
    if (distinct.insert(shared.get()).second) {
      ++stats.clips;
      stats.sample_bytes += shared->samples.size() * sizeof(float);
      stats.seconds += shared->length();
    }
  }
  return stats;
}

}  // namespace bv::game
