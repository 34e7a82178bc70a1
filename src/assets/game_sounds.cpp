/*
 * Runs every sound recipe on a pool of threads, then files the clips by name in one static
 * registry that the lookups read. The workers write only to a local vector; the calling thread
 * fills the registry once they have joined. The registry has no lock, so lookups on other threads
 * must not overlap with adding or resetting.
 */
#include "src/assets/game_sounds.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"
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
  // Must come after the music entry, since the name is moved from here.
  registry().clips[std::move(name)] = std::move(clip);
}

void GameSounds::reset() {
  registry() = {};
}

SoundStats make_game_sounds() {
  const std::vector<SoundRecipe>& recipes = sound_recipes();
  // Each sound is independent: a few workers synthesise them side by side, then they are
  // registered in order.
  std::vector<AudioClip> made(recipes.size());
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, and with no worker every clip would stay empty.
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      // The atomic increment gives each index to one worker, so the slots need no lock.
      for (size_t i = next++; i < recipes.size(); i = next++) {
        made[i] = recipes[i].make();
        // Dropped as each is made, so the samples never pile up.
        if (!Mixer::heard()) made[i].drop_samples();
      }
    });
  pool.clear();  // joins them
  SoundStats stats;
  for (size_t i = 0; i < recipes.size(); ++i) {
    // Needs at least one name in each recipe.
    made[i].name = std::string(recipes[i].names.front());
    ClipRef shared = share(std::move(made[i]));
    for (std::string_view name : recipes[i].names)
      GameSounds::add(std::string(name), shared, recipes[i].music);
    ++stats.clips;
    stats.sample_bytes += shared->samples.size() * sizeof(float);
    stats.seconds += shared->length();
  }
  return stats;
}

}  // namespace bv::game
