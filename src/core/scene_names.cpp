/*
 * Copies the scene name into a string and passes it to World's immediate or background load.
 */
#include "src/core/scene_names.h"

#include <string>

#include "engine/core/world.h"

namespace bv::game {

void change_scene(std::string_view scene, SceneLoad load) {
  if (load == SceneLoad::at_once) {
    World::load_scene(std::string(scene));
  } else {
    World::load_scene_async(std::string(scene));
  }
}

}  // namespace bv::game
