#include "src/scenes/map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/widget.h"
#include "src/core/gen.h"

namespace bv::game {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Light on the sheet from the viewer's side and a little from the left (x, z towards the
// light); strips turned away from it darken to kAmbient, and the roll's inner layers darken
// further, down to kInnerShade for the core.
constexpr float kLightX = -0.35f, kLightZ = -1;
constexpr float kAmbient = 0.35f;
constexpr float kInnerShade = 0.55f;

// How far Delta has gone: the share of `seconds` that has elapsed; a time of 0 is done at once.
float progress(float elapsed, float seconds) {
  return seconds > 0 ? std::clamp(elapsed / seconds, 0.f, 1.f) : 1.f;
}

// The six indexes of strip s: two triangles that turn clockwise as the front face is seen.
void strip_triangles(int* out, int s, int h) {
  const int t[6] = {s, h + s, s + 1, h + s, h + s + 1, s + 1};
  std::copy(t, t + 6, out);
}

}  // namespace

Vec2 Map::Project(Vec3 p) {
  const float t = kViewTilt * kDegrees;
  return {p.x, p.y * std::cos(t) + p.z * std::sin(t)};
}

Vec2 Map::MarkerPoint(Vec3 pos) const {
  return Project({pos.x, pos.z, ChordLength});
}

void Map::start() {
  const auto q = static_cast<size_t>(QualityLevel);
  Strips = StripValues[q];
  ChordLength = ChordLengths[q];
  Delta = Strips;
  LastDelta = -1;
  CreateScroll("Scroll", game_object(), FrontMaterial, BackMaterial, Strips);
  MakeSpiralGeometry();
  if (!LeaveRolledUp) show_faces(false);
}

void Map::update() {
  MakeSpiralGeometry();
}

GameObject& Map::CreateScroll(const std::string& name, GameObject& parent,
                              const SpriteFrame& frontmat, const SpriteFrame& backmat,
                              int segments) {
  hCount = segments + 1;
  vCount = 2;
  // Built unturned and unscaled, then the object's own turn and scale are put back.
  Transform& own = transform();
  WantedRotation = own.local_euler;
  WantedScale = own.local_scale;
  own.local_euler = {};
  own.local_scale = {1, 1, 1};

  path.assign(static_cast<size_t>(Strips) + 1, Vec3{});
  awaystep = ChordLength / 10;
  verticesfront.resize(static_cast<size_t>(hCount) * vCount);
  uvsfront.resize(verticesfront.size());
  for (int r = 0; r < vCount; ++r) {
    for (int c = 0; c < hCount; ++c) {
      const size_t i = static_cast<size_t>(r) * hCount + c;
      verticesfront[i] = {c * ChordLength, r * Height, ChordLength};
      uvsfront[i] = {static_cast<float>(c) / segments, static_cast<float>(r)};
    }
  }
  trianglesfront.resize(static_cast<size_t>(segments) * 6);
  for (int s = 0; s < segments; ++s) strip_triangles(&trianglesfront[s * 6], s, hCount);
  bounds_ = {0, 0, segments * ChordLength, Height};

  auto make_face = [&](const std::string& face, const SpriteFrame& material, int depth) {
    GameObject& object = World::create(name + face, &parent);
    auto& mesh = object.add_component<Mesh>();
    mesh.texture = material;
    mesh.uvs = uvsfront;
    mesh.cull_back_faces = true;
    mesh.depth = depth;
    return &mesh;
  };
  Mesh* front = make_face("Front", frontmat, Depth);
  front->triangles = trianglesfront;
  if (CreateCollider) {
    // The flat sheet as the view shows it: where the scroll takes touches.
    const Vec2 low = Project({0, 0, ChordLength});
    const Vec2 high = Project({bounds_.width, Height, ChordLength});
    auto& box = front->game_object().add_component<Collider>();
    box.size = {high.x - low.x, high.y - low.y};
    box.center = {(low.x + high.x) / 2, (low.y + high.y) / 2};
  }
  // The back face: the same strips wound the other way round, so it faces the other side.
  Mesh* back = make_face("Back", backmat, Depth + 1);
  back->triangles = trianglesfront;
  for (size_t t = 0; t < back->triangles.size(); t += 3)
    std::swap(back->triangles[t], back->triangles[t + 1]);
  meshfront = front;
  meshback = back;
  planefront = &front->game_object();
  planeback = &back->game_object();

  own.local_euler = WantedRotation;
  own.local_scale = WantedScale;
  return front->game_object();
}

void Map::MakeSpiralGeometry() {
  if (Delta == LastDelta) return;
  Delta = std::clamp(Delta, 0, Strips);
  LastDelta = Delta;
  if (path.empty()) return;  // before the scroll is built
  const double c = ChordLength, a = awaystep;
  const int D = Delta;

  double theta = kPi;
  for (int i = 1; i <= D; ++i) theta += c / (i * a);
  const double base = theta + 1;
  double step = c / a, r = a;
  for (int j = 0; j <= Strips; ++j) {
    if (j < D) {
      const double angle = base + step;
      path[j] = {static_cast<float>(D * c + r * std::cos(angle)), 0,
                 static_cast<float>((c - D * a) + r * std::sin(angle))};
      step -= c / r;
      r += a;
    } else {
      path[j] = {static_cast<float>(j * c), 0, static_cast<float>(c)};
    }
  }
  for (int row = 0; row < vCount; ++row) {
    for (int col = 0; col < hCount; ++col) {
      Vec3& v = verticesfront[static_cast<size_t>(row) * hCount + col];
      v.x = path[col].x;
      v.z = path[col].z;
    }
  }
  project_faces();
  order_triangles();
  shade_faces();
}

void Map::project_faces() {
  Mesh* front = meshfront.get();
  Mesh* back = meshback.get();
  if (!front || !back) return;
  front->vertices.resize(verticesfront.size());
  for (size_t i = 0; i < verticesfront.size(); ++i) front->vertices[i] = Project(verticesfront[i]);
  back->vertices = front->vertices;
}

// Far to near: on the front face the flat sheet, then the roll's inner sides from the outer
// layer in. The back face shows only the roll's outer sides, whose index order (core out) is
// already far to near.
void Map::order_triangles() {
  Mesh* front = meshfront.get();
  if (!front) return;
  const int segments = hCount - 1;
  const int wound = std::min(Delta, segments);
  int* f = front->triangles.data();
  for (int s = wound; s < segments; ++s, f += 6) strip_triangles(f, s, hCount);
  for (int s = wound - 1; s >= 0; --s, f += 6) strip_triangles(f, s, hCount);
}

void Map::shade_faces() {
  Mesh* front = meshfront.get();
  Mesh* back = meshback.get();
  if (!front || !back) return;
  const float light = std::hypot(kLightX, kLightZ);
  const float lx = kLightX / light, lz = kLightZ / light;
  const float flat = -lz;  // how the flat sheet faces the light: shown at full brightness
  front->colors.resize(verticesfront.size());
  back->colors.resize(verticesfront.size());
  for (int col = 0; col < hCount; ++col) {
    const Vec3 from = path[std::max(col - 1, 0)];
    const Vec3 to = path[std::min(col + 1, hCount - 1)];
    float tx = to.x - from.x, tz = to.z - from.z;
    const float length = std::hypot(tx, tz);
    if (length > 0) tx /= length, tz /= length;
    // The front face's normal, (0, -1) on the flat part: towards the viewer.
    const float facing = (tz * lx - tx * lz) / flat;
    const float inner =
        col < Delta ? kInnerShade + (1 - kInnerShade) * (col + 1) / static_cast<float>(Delta) : 1;
    auto shade = [&](float f) {
      const float v = (kAmbient + (1 - kAmbient) * std::clamp(f, 0.f, 1.f)) * inner;
      return Color{v, v, v, 1};
    };
    for (int row = 0; row < vCount; ++row) {
      const size_t i = static_cast<size_t>(row) * hCount + col;
      front->colors[i] = shade(facing);
      back->colors[i] = shade(-facing);
    }
  }
}

void Map::show_faces(bool show) {
  set_active(planefront, show);
  set_active(planeback, show);
}

void Map::play_unroll() {
  auto* source = Audio.get();
  if (!source || !SFX_Unroll) return;
  source->clip = SFX_Unroll;
  source->volume = Gen::SFX_Volume;
  source->loop = false;
  source->play();
}

void Map::Unroll(float TimeToUnroll) {
  show_faces(true);
  unroll_ = start_routine(UnrollRoutine(TimeToUnroll));
}

void Map::Rollup(float TimeToRollup) {
  show_faces(true);
  rollup_ = start_routine(RollupRoutine(TimeToRollup));
}

bool Map::Moving() const {
  return Scheduler::running(unroll_) || Scheduler::running(rollup_);
}

Routine Map::UnrollRoutine(float TimeToUnroll) {
  float elapsed = 0;
  play_unroll();
  Delta = Strips;
  while (Delta > 0) {
    co_await next_frame();
    elapsed += Time::delta_time();
    Delta = static_cast<int>(Strips - Strips * progress(elapsed, TimeToUnroll));
  }
  Delta = 0;
  ShowMapMarkers(true);
  if (OptimiseBackside) set_active(planeback, false);
}

Routine Map::RollupRoutine(float TimeToRollup) {
  float elapsed = 0;
  play_unroll();
  Delta = 0;
  ShowMapMarkers(false);
  while (Delta < Strips) {
    co_await next_frame();
    elapsed += Time::delta_time();
    Delta = static_cast<int>(Strips * progress(elapsed, TimeToRollup));
  }
  Delta = Strips;
  if (!LeaveRolledUp) show_faces(false);
}

int Map::AddMapMarker(MarkerType type, float x, float y) {
  Marker marker;
  marker.Type = type;
  marker.Pos = {x, kMarkerDropHeight, y};
  const Vec2 at = MarkerPoint(marker.Pos);
  const std::string prefab = std::string("MapMarker") + kMarkerTypeNames[static_cast<int>(type)];
  if (GameObject* object = World::instantiate(prefab, {at.x, at.y, 0}, &game_object())) {
    std::vector<Widget*> widgets;
    object->get_components_in_children(widgets, true);
    for (Widget* w : widgets) w->depth = std::max(w->depth, Depth + 2);
    object->set_active(false);
    marker.Object = object;
  }
  MapMarkers.push_back(marker);
  return static_cast<int>(MapMarkers.size()) - 1;
}

void Map::MoveMapMarker(Marker& marker, float x, float y) {
  marker.Pos.x = x;
  marker.Pos.z = y;
  if (GameObject* object = marker.Object.get()) {
    const Vec2 at = MarkerPoint(marker.Pos);
    object->transform.local_position = {at.x, at.y, 0};
  }
}

void Map::RemoveMapMarker(const Marker& marker) {
  const GameObject* object = marker.Object.get();
  std::erase_if(MapMarkers, [&](const Marker& m) {
    return &m == &marker || (object && m.Object.get() == object);
  });
}

void Map::ShowMapMarkers(bool show) {
  for (Marker& marker : MapMarkers) {
    GameObject* object = marker.Object.get();
    if (!object) continue;
    object->set_active(show);
    if (!show) {
      marker.Pos.y = kMarkerDropHeight;
      MoveMapMarker(marker, marker.Pos.x, marker.Pos.z);
    }
  }
}

void Map::DestroyMapMarkers() {
  for (Marker& marker : MapMarkers)
    if (GameObject* object = marker.Object.get()) World::destroy(object);
  MapMarkers.clear();
}

}  // namespace bv::game
