/*
 * Checks the triangles a mesh hands to the canvas: where its vertices land, how colours combine,
 * and which triangles survive culling and index checks. Each test alters the shared unit square,
 * draws it through a recording canvas and reads the one call expected, or none when nothing is
 * left to draw.
 */
#include "engine/widgets/mesh.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/recording_canvas.h"

namespace bv {
namespace {

// A unit square of two triangles: (0, 1, 2) turns clockwise on screen, (0, 2, 3) anticlockwise.
class MeshTest : public testing::WorldTest {
 protected:
  Mesh& square(const char* name) {
    auto& mesh = World::create(name).add_component<Mesh>();
    mesh.vertices = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    mesh.uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Both triangles wind clockwise with y up and share the edge between vertices 1 and 2.
    mesh.triangles = {0, 1, 2, 3, 2, 1};
    return mesh;
  }
  std::vector<DrawCall> draw() {
    // Flushing on every draw lets a test create or change a mesh and draw it at once.
    World::flush();
    RecordingCanvas canvas;
    draw_world(canvas);
    return canvas.calls;
  }
};

TEST_F(MeshTest, VerticesMoveScaleAndTurnWithTheObjectAndKeepTheirUVsAndOrder) {
  auto& mesh = square("Scroll");
  auto image = std::make_shared<Image>(16, 8);
  mesh.texture = {image, {4, 0, 8, 8}};
  mesh.colors = {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1}, {1, 1, 1, 0.5f}};
  mesh.color = {1, 1, 0, 1};
  mesh.alpha = 0.5f;
  auto& o = mesh.game_object();
  o.transform.local_position = {10, 20, 0};
  o.transform.local_scale = {2, 3, 1};
  o.transform.local_euler.z = 90;  // anticlockwise: x becomes y, y becomes −x

  const auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  const DrawCall& c = calls[0];
  EXPECT_EQ(c.kind, DrawCall::Kind::Triangles);
  EXPECT_EQ(c.image, image.get());
  EXPECT_EQ(c.rect.x, 4);
  ASSERT_EQ(c.points.size(), 4u);
  // Scale comes first, then the turn, then the move: vertex (0, 1) becomes (0, 3), then (-3, 0),
  // then (7, 20).
  const Vec2 expected[] = {{10, 20}, {7, 20}, {10, 22}, {7, 22}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.points[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(c.points[i].y, expected[i].y, 1e-4f) << i;
  }
  EXPECT_EQ(c.uvs, mesh.uvs);
  EXPECT_EQ(c.indices, mesh.triangles) << "drawn in the owner's order";
  EXPECT_EQ(c.colors[1], (Color{0.5f, 0.5f, 0, 0.5f})) << "tint times the vertex colour";
  // Alphas multiply too: 0.5 from the widget times 0.5 from the vertex is 0.25.
  EXPECT_EQ(c.colors[3], (Color{1, 1, 0, 0.25f}));
}

TEST_F(MeshTest, CullingKeepsTheClockwiseTrianglesAsTheyLandOnTheScreen) {
  auto& mesh = square("Face");
  mesh.triangles = {0, 1, 2, 0, 2, 1};  // the same triangle both ways round
  mesh.cull_back_faces = true;
  struct Case {
    float scale_x;
    std::vector<int> drawn;
  };
  // Winding is judged after the transform: a scale of -1 reverses both triangles, so the one
  // listed as 0, 2, 1 becomes the front.
  for (const Case& c : {Case{1, {0, 1, 2}}, Case{-1, {0, 2, 1}}}) {
    mesh.game_object().transform.local_scale.x = c.scale_x;  // a mirror turns it over
    const auto calls = draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].indices, c.drawn) << "scale " << c.scale_x;
  }
  mesh.cull_back_faces = false;
  EXPECT_EQ(draw()[0].indices.size(), 6u);
}

TEST_F(MeshTest, BadIndexesMissingUVsAndEmptyMeshesDrawSafely) {
  auto& mesh = square("Broken");
  mesh.uvs.resize(2);
  mesh.triangles = {0, 1, 2, 1, 4, 2, 3, -1, 0, 3, 2, 1, 0};  // the last two make no triangle
  auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  // Index 4 is past the four vertices and -1 is below them, so those two triangles drop out whole
  // and the others keep their order.
  EXPECT_EQ(calls[0].indices, (std::vector<int>{0, 1, 2, 3, 2, 1}));
  EXPECT_EQ(calls[0].uvs[3], (Vec2{0, 0}));
  EXPECT_EQ(calls[0].colors[0], (Color{1, 1, 1, 1}));

  // With no valid triangle left the mesh makes no canvas call at all, not an empty one.
  mesh.triangles = {9, 9, 9};
  EXPECT_TRUE(draw().empty());
  mesh.vertices.clear();
  EXPECT_TRUE(draw().empty());
}

}  // namespace
}  // namespace bv
