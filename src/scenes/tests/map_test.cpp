/*
 * Tests the scroll by itself, without the game scene: the shape of its path, its timed rolling,
 * what it draws and the pins on it. Delta is the number of strips wound up, from 0 for flat to
 * Strips for fully rolled, and a change to it shows in the geometry after a step. The tests
 * therefore set Delta or call Unroll and Rollup, step, and compare the path with the formulas in
 * the helpers.
 */
#include "src/scenes/map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/testing/testing.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/recording_canvas.h"

namespace bv::game {
namespace {

// A scroll on its own object, started (rolled up), with pin prefabs of its own.
class MapTest : public bv::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (const char* name : {"MapMarkerGreen", "MapMarkerRed"}) {
      // The name is captured by value because the prefab is built later, when the loop variable is
      // gone.
      World::register_prefab(name, [name]() -> GameObject& {
        auto& o = World::create(name);
        o.add_component<Picture>();
        return o;
      });
    }
  }
  Map& make(Map::Quality quality = Map::Quality::Low) {
    auto& object = World::create("LevelMap");
    auto& map = object.add_component<Map>();
    // The quality has to be set before the step below, which starts the map and settles its number
    // of strips.
    map.QualityLevel = quality;
    map.Audio = &object.add_component<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    // The clip needs some samples for the source to count as playing when the roll begins.
    clip->samples.assign(4410, 0.1f);
    map.SFX_Unroll = clip;
    step();
    return map;
  }
  static void expect_flat(const Map& map) {
    // There is one more point than strips. At Low quality 100 strips cover a length of 10, so a
    // strip is 0.1 long and point 50 lies at x 5.
    const float c = map.ChordLength;
    for (int j = 0; j <= map.Strips; ++j) {
      EXPECT_FLOAT_EQ(map.path[j].x, j * c) << j;
      EXPECT_FLOAT_EQ(map.path[j].z, c) << j;
    }
  }
  // Wound point j lies on the spiral about (D·c, c − D·a): its radius grows by a per strip.
  static void expect_wound(const Map& map) {
    // Point 0 has radius a and point D - 1 has D times a. The centre lies that same D times a off
    // the sheet, so the outermost turn just reaches it.
    const int D = map.Delta;
    const double c = map.ChordLength, a = map.awaystep;
    for (int j = 0; j < D; ++j) {
      const double dx = map.path[j].x - D * c, dz = map.path[j].z - (c - D * a);
      EXPECT_NEAR(std::hypot(dx, dz), (j + 1) * a, 1e-4) << j;
    }
    if (D > 0) {
      // The last wound point and the first flat one may be at most 1.2 strips apart, or the sheet
      // would look torn. With nothing wound there is no such pair.
      const Vec3 end = map.path[D - 1], join = map.path[D];
      EXPECT_LT(std::hypot(end.x - join.x, end.z - join.z), 1.2 * c) << "the roll meets the sheet";
    }
    for (int j = D; j <= map.Strips; ++j) EXPECT_FLOAT_EQ(map.path[j].z, c) << j;
  }
  static std::vector<DrawCall> draw() {
    RecordingCanvas canvas;
    draw_world(canvas);
    return canvas.calls;
  }
};

TEST_F(MapTest, UnrolledEveryPointLiesOnTheSheetAtEveryQuality) {
  struct Case {
    Map::Quality quality;
    int strips;
  };
  for (const Case q : {Case{Map::Quality::VeryLow, 50}, Case{Map::Quality::Low, 100},
                       Case{Map::Quality::Medium, 200}, Case{Map::Quality::High, 400}}) {
    // Clears the previous map away, so that each quality is built in a fresh world.
    StaticState::reset_all();
    Map& map = make(q.quality);
    ASSERT_EQ(map.Strips, q.strips);
    map.Delta = 0;
    step();
    expect_flat(map);
    for (int col = 0; col < map.hCount; ++col) {
      // The vertices come in two rows of hCount: the lower edge first, then the upper edge in the
      // same column order.
      EXPECT_FLOAT_EQ(map.verticesfront[col].y, 0);
      EXPECT_FLOAT_EQ(map.verticesfront[map.hCount + col].y, map.Height);
      EXPECT_FLOAT_EQ(map.verticesfront[map.hCount + col].x, map.path[col].x);
    }
    const Map::Rect bounds = map.GetMapBounds();
    EXPECT_NEAR(bounds.width, 10, 1e-4) << "every quality gives a scroll 10 long";
    EXPECT_FLOAT_EQ(bounds.height, 7.5f);
  }
}

TEST_F(MapTest, RolledUpTheWholeStripIsWoundAndHalfWayHalfOfIt) {
  Map& map = make();
  ASSERT_EQ(map.Delta, map.Strips) << "it starts rolled up";
  expect_wound(map);
  // The last point is left out because it stays on the sheet even when every strip is wound.
  for (int j = 0; j < map.Strips; ++j) EXPECT_LT(map.path[j].z, map.ChordLength) << j;
  // Half of 100 strips leaves points 0 to 49 wound and 50 to 100 flat.
  map.Delta = map.Strips / 2;
  step();
  expect_wound(map);
}

TEST_F(MapTest, DeltaOutsideItsRangeIsClampedAtTheNextFrame) {
  Map& map = make();
  // Delta is a plain field that takes any value, so it is brought into range by the step and not
  // by the assignment.
  map.Delta = -7;
  step();
  EXPECT_EQ(map.Delta, 0);
  expect_flat(map);
  map.Delta = map.Strips + 9;
  step();
  EXPECT_EQ(map.Delta, map.Strips);
  EXPECT_EQ(map.LastDelta, map.Strips);
  expect_wound(map);
}

TEST_F(MapTest, UnrollRunsOverItsTimeAndShowsTheMarkers) {
  Map& map = make();
  map.AddMapMarker(Map::MarkerType::Red, 2, 3);
  map.Unroll(1);
  EXPECT_TRUE(map.Audio.get()->is_playing());
  int last = map.Delta;
  for (int frame = 1; frame <= 30; ++frame) {
    step();
    // Delta may stand still for a frame but must not go back up during an unroll.
    EXPECT_LE(map.Delta, last) << frame;
    last = map.Delta;
  }
  // Half of the one second has passed, so about 50 of the 100 strips are still wound.
  EXPECT_NEAR(map.Delta, map.Strips / 2, 1);
  EXPECT_FALSE(map.MapMarkers[0].Object.get()->active_self()) << "pins wait for the whole map";
  // One frame past the full second, 61 in all.
  step(31);
  EXPECT_TRUE(map.Unrolled());
  EXPECT_FALSE(map.Moving());
  EXPECT_TRUE(map.MapMarkers[0].Object.get()->active_self());
  EXPECT_FALSE(map.planeback.get()->active_self()) << "the back face is hidden once flat";
}

TEST_F(MapTest, ATimeOfZeroEndsAtTheFirstFrame) {
  Map& map = make();
  map.LeaveRolledUp = false;
  map.Unroll(0);
  step();
  EXPECT_TRUE(map.Unrolled());
  EXPECT_FALSE(map.Moving());
  // The sheet is compared one frame after Delta reaches 0, which leaves time for the path to
  // follow.
  step();
  expect_flat(map);

  map.Rollup(0);
  // Even with a time of zero the call itself moves nothing; the next frame does.
  EXPECT_EQ(map.Delta, 0);
  step();
  EXPECT_EQ(map.Delta, map.Strips);
  EXPECT_FALSE(map.Moving());
  EXPECT_FALSE(map.planefront.get()->active_self()) << "hidden rolled up when not left so";
  EXPECT_FALSE(map.planeback.get()->active_self());
}

TEST_F(MapTest, TheFacesShowTheSheetFlatAndTheRollFromBothSides) {
  Map& map = make();
  auto calls = draw();
  ASSERT_EQ(calls.size(), 2u) << "rolled up, both faces show part of the roll";
  for (const DrawCall& c : calls) {
    EXPECT_EQ(c.kind, DrawCall::Kind::Triangles);
    EXPECT_GT(c.indices.size(), 0u);
    // Each face draws only part of its triangles, since a roll turns some strips towards the view
    // and others away.
    EXPECT_LT(c.indices.size(), map.trianglesfront.size());
  }
  map.Unroll(0);
  step(2);
  calls = draw();
  ASSERT_EQ(calls.size(), 1u) << "flat: the front face alone, every strip";
  EXPECT_EQ(calls[0].indices.size(), map.trianglesfront.size());
  // The sheet as the view shows it: a rectangle 10 wide, leaning back by the tilt.
  const Vec2 top_right = calls[0].points[map.hCount * 2 - 1];
  EXPECT_NEAR(top_right.x, 10, 1e-3);
  // The tilt shortens the height by its cosine. The sheet also stands one strip length forward,
  // which adds that length times the sine: 7.5 cos t + 0.1 sin t at Low quality.
  EXPECT_NEAR(top_right.y,
              map.Height * std::cos(Map::kViewTilt * 3.14159265f / 180) +
                  map.ChordLength * std::sin(Map::kViewTilt * 3.14159265f / 180),
              1e-3);
}

TEST_F(MapTest, TheSceneTurnAndScaleAreKeptAndTheColliderIsOptional) {
  auto& object = World::create("Scroll holder");
  object.transform.local_scale = {54, 54, 1};
  object.transform.local_euler = {0, 0, 5};
  auto& map = object.add_component<Map>();
  step();
  EXPECT_EQ(object.transform.local_scale, (Vec3{54, 54, 1}));
  EXPECT_EQ(map.WantedScale, (Vec3{54, 54, 1}));
  EXPECT_EQ(object.transform.local_euler.z, 5);
  const auto* box = map.planefront.get()->get_component<Collider>();
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->size.x, 10, 1e-4);
  // The sheet runs from 0 to 10 from its object's origin, so the box is centred on 5 and not on 0.
  EXPECT_NEAR(box->center.x, 5, 1e-4);

  auto& bare = World::create("Bare").add_component<Map>();
  // Set before the first step, since that is when the collider would be made.
  bare.CreateCollider = false;
  step();
  EXPECT_EQ(bare.planefront.get()->get_component<Collider>(), nullptr);
}

TEST_F(MapTest, MarkersArePinsOnTheSheetHiddenUntilShown) {
  Map& map = make();
  EXPECT_EQ(map.AddMapMarker(Map::MarkerType::Green, 1, 2), 0);
  EXPECT_EQ(map.AddMapMarker(Map::MarkerType::Red, 9, 6), 1);
  step();
  // This reference is used only until the removal below shifts the list; from then on the pin
  // pointer identifies the marker.
  Map::Marker& red = map.MapMarkers[1];
  GameObject* pin = red.Object.get();
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->name, "MapMarkerRed");
  EXPECT_EQ(pin->parent(), &map.game_object());
  EXPECT_FALSE(pin->active_self());
  // The sheet position 9, 6 sits in x and z, with the drop height of 8 between them.
  EXPECT_EQ(red.Pos, (Vec3{9, 8, 6}));
  const Vec2 at = map.MarkerPoint(red.Pos);
  EXPECT_EQ(pin->transform.local_position, (Vec3{at.x, at.y, 0}));
  // The height of 8 does not enter into the projected point.
  EXPECT_EQ(at, Map::Project({9, 6, map.ChordLength})) << "on the flat sheet at (x, y)";
  EXPECT_GT(pin->get_component<Picture>()->depth, map.meshback.get()->depth);

  red.Pos.y = 3;  // left lower by whoever moved it
  map.MoveMapMarker(red, 4, 5);
  EXPECT_EQ(red.Pos, (Vec3{4, 3, 5})) << "a move keeps the height";
  map.ShowMapMarkers(true);
  EXPECT_TRUE(pin->active_self());
  map.ShowMapMarkers(false);
  EXPECT_FALSE(pin->active_self());
  EXPECT_EQ(red.Pos.y, 8) << "hiding puts the height back";

  map.RemoveMapMarker(map.MapMarkers[0]);
  ASSERT_EQ(map.MapMarkers.size(), 1u);
  // Removing the first marker moves the red one to index 0, still with its own pin.
  EXPECT_EQ(map.MapMarkers[0].Object.get(), pin);
  map.DestroyMapMarkers();
  // The pins are looked up only after a frame, so that their destruction has gone through.
  step();
  EXPECT_TRUE(map.MapMarkers.empty());
  EXPECT_EQ(World::find("MapMarkerRed"), nullptr);
  EXPECT_NE(World::find("MapMarkerGreen"), nullptr) << "a removed marker's pin stays";
}

}  // namespace
}  // namespace bv::game
