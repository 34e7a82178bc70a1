#pragma once
// A ray cast straight down against the world's boxes: the static boxes (solid or not) and the
// physics bodies (physics_body.h). A box that holds the ray's start is not hit, so a body casting
// from its own centre does not find itself.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace bv {

class GameObject;

struct RayHit {
  GameObject* object = nullptr;
  Vec3 point{};
  float distance = 0;
  Vec3 normal{};  // of the face hit, pointing out of it
};

inline constexpr uint32_t kAllLayers = ~0u;

// The nearest box top within `length` world units below `origin`, of an object whose layer is
// in `layer_mask`; none when nothing is there.
std::optional<RayHit> ray_cast_down(Vec3 origin, float length, uint32_t layer_mask = kAllLayers);

}  // namespace bv
