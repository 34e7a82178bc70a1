/*
 * Reports the level map as JSON for the console, reading the live map afresh at each request and
 * changing nothing.
 */
#include "src/scenes/console_state_map.h"

#include "src/scenes/level_map.h"

namespace bv::game {

void register_map_console(Console& console) {
  console.add_state("level_map", [] {
    const LevelMap* level_map = LevelMap::instance;
    const Map* map = level_map ? level_map->Scroll.get() : nullptr;
    // Wrapped as json because both returns must give the lambda the same type.
    if (!map) return nlohmann::json(nullptr);
    auto pins = nlohmann::json::array();
    for (const Map::Marker& marker : map->MapMarkers) {
      const GameObject* pin = marker.Object.get();
      // The map lies in the x-z plane, so z is reported as y. A pin whose object is gone counts as
      // not shown.
      pins.push_back({{"type", Map::kMarkerTypeNames[static_cast<int>(marker.Type)]},
                      {"x", marker.Pos.x},
                      {"y", marker.Pos.z},
                      {"shown", pin && pin->active_in_hierarchy()}});
    }
    return nlohmann::json{{"showing", level_map->showing},
                          {"delta", map->Delta},
                          {"strips", map->Strips},
                          {"moving", map->Moving()},
                          {"markers", pins}};
  });
}

}  // namespace bv::game
