#pragma once
// Map: a parchment scroll built as a mesh of narrow vertical strips, whose left part is wound
// into a spiral. `Delta` is the number of strips on the roll (0 unrolled, Strips rolled up);
// Unroll and Rollup animate it over a time, and each frame in which it changed the strip points
// are recomputed and written into the front and back faces. Markers (green or red pins) stand on
// the unrolled map.
//
// The scroll is built in three dimensions: x along the scroll, y up the sheet (0 to Height),
// z away from the viewer; the flat part lies on z = ChordLength. The view looks at it from in
// front and a little above, tilted down by kViewTilt: a point shows at (x, y·cos t + z·sin t)
// in the map object's units, so the nearer side of the roll dips below the sheet's edge and its
// top shows as the spiral of its layers. There is no depth buffer: each face culls the
// triangles that face away, and draws the rest far to near (the front face carries the flat
// sheet and the roll's inner sides, the back face the roll's outer side, over it), shaded by
// how each strip faces the light.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mesh.h"

namespace bv::game {

class Map : public Component {
 public:
  enum class Quality { VeryLow = 0, Low = 1, Medium = 2, High = 3 };
  // By Quality: every level gives a scroll 10 units long.
  static constexpr std::array<int, 4> StripValues{50, 100, 200, 400};
  static constexpr std::array<float, 4> ChordLengths{0.2f, 0.1f, 0.05f, 0.025f};

  enum class MarkerType { Green = 0, Red = 1 };
  static constexpr const char* kMarkerTypeNames[] = {"Green", "Red"};
  static constexpr float kMarkerDropHeight = 8;

  // A pin on the map. Pos is (x along the scroll, the pin's height, y up the sheet): the pin
  // stands at the sheet point (x, y), and the height is kept as the marker was left.
  class Marker {
   public:
    Weak<GameObject> Object;
    MarkerType Type = MarkerType::Green;
    Vec3 Pos;
  };

  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };

  static constexpr float kViewTilt = 16;  // degrees the view looks down

  // Set by the scene before the map starts.
  SpriteFrame FrontMaterial, BackMaterial;
  ClipRef SFX_Unroll;
  Weak<AudioSource> Audio;  // the object's audio source
  bool OptimiseBackside = true;
  bool CreateCollider = true;
  bool LeaveRolledUp = true;
  Quality QualityLevel = Quality::Low;
  float Height = 7.5f;
  int Depth = 0;  // of the front face; the back face and the markers draw above it

  // Run-time state.
  int Strips = 0;
  float ChordLength = 0;
  float awaystep = 0;
  int Delta = 0;
  int LastDelta = -1;
  std::vector<Vec3> path;
  int hCount = 0, vCount = 0;
  std::vector<Vec3> verticesfront;
  std::vector<Vec2> uvsfront;
  std::vector<int> trianglesfront;
  Weak<Mesh> meshfront, meshback;
  Weak<GameObject> planefront, planeback;
  Vec3 WantedRotation, WantedScale;
  std::vector<Marker> MapMarkers;

  void Unroll(float TimeToUnroll);
  void Rollup(float TimeToRollup);
  bool Unrolled() const { return Delta == 0; }
  // While an Unroll or a Rollup runs.
  bool Moving() const;
  // The front face's bounds in the scroll's own space, as built: x, y, width, height.
  Rect GetMapBounds() const { return bounds_; }

  int AddMapMarker(MarkerType type, float x, float y);
  void MoveMapMarker(Marker& marker, float x, float y);
  void RemoveMapMarker(const Marker& marker);
  void ShowMapMarkers(bool show);
  void DestroyMapMarkers();

  GameObject& CreateScroll(const std::string& name, GameObject& parent, const SpriteFrame& frontmat,
                           const SpriteFrame& backmat, int segments);
  void MakeSpiralGeometry();

  // Where a point of the scroll's space shows in the map object's units.
  static Vec2 Project(Vec3 p);
  // Where a marker at Pos shows: its sheet point on the flat scroll.
  Vec2 MarkerPoint(Vec3 pos) const;

  void start() override;
  void update() override;

 private:
  Routine UnrollRoutine(float TimeToUnroll);
  Routine RollupRoutine(float TimeToRollup);
  void show_faces(bool show);
  void play_unroll();
  void project_faces();
  void order_triangles();
  void shade_faces();

  Rect bounds_;
  RoutineId unroll_ = 0, rollup_ = 0;
};

}  // namespace bv::game
