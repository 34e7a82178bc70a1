/*
 * Checks what widgets ask a canvas to draw, by reading recorded calls instead of pixels. Each test
 * builds objects in the fixture's world, flushes it and compares the calls from draw() with values
 * worked out by hand. The cases cover draw order, skipped widgets, missing sprites, image windows
 * and the narrowing of turned widgets. The last test needs no world and checks the texture window
 * arithmetic alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/tests/world_fixture.h"
#include "engine/testing/testing.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/recording_canvas.h"
#include "engine/widgets/sprite.h"

namespace bv {
namespace {

class DrawTest : public testing::WorldTest {
 protected:
  // The atlases are reached through static functions, so they are emptied before and after each
  // test to keep frames from leaking between tests.
  void SetUp() override {
    WorldTest::SetUp();
    Atlases::clear();
    // Two 32-pixel faces lie side by side on the sheet, so a recorded rect.x of 0 means the unlit
    // face and 32 the lit one.
    sheet = std::make_shared<Image>(64, 32);
    Atlases::add("Buttons", "ButtonsOff_Start", {sheet, {0, 0, 32, 32}});
    Atlases::add("Buttons", "ButtonsLit_Start", {sheet, {32, 0, 32, 32}});
  }
  void TearDown() override {
    Atlases::clear();
    WorldTest::TearDown();
  }
  // A lit 40 × 40 button face on the object.
  static void lit_face(GameObject& object) {
    auto& face = object.add_component<Sprite>();
    face.atlas = "Buttons";
    face.sprite_name = "ButtonsLit_Start";
    face.size = {40, 40};
    // Flushed here, so a test that uses this helper can draw straight away.
    World::flush();
  }
  // Each call uses a fresh canvas, so the result holds one frame's calls and never adds up over
  // several draws.
  std::vector<DrawCall> draw() {
    RecordingCanvas canvas;
    draw_world(canvas);
    return canvas.calls;
  }

  // Recorded calls hold bare image pointers, so the fixture keeps the sheet alive while a test
  // compares them.
  std::shared_ptr<Image> sheet;
};

// The widgets are created as label, lamp, map but have depths 3, 1 and 2, so the expected order
// lamp, map, label can come only from depth.
TEST_F(DrawTest, WidgetsDrawInDepthOrderWithTheirSettings) {
  auto& meter = World::create("Credit");
  meter.transform.local_position = {0.5f, -0.25f, 0};
  meter.transform.local_scale = {2, 2, 1};
  auto& label = meter.add_component<Label>();
  label.text = "1000";
  label.depth = 3;
  label.size = {0.4f, 0.1f};
  label.line_height = 0.05f;
  label.align = TextAlign::Right;
  label.color = {1, 1, 0, 1};
  label.alpha = 0.5f;
  auto& lamp = World::create("Button_Start").add_component<Sprite>();
  lamp.atlas = "Buttons";
  lamp.sprite_name = "ButtonsOff_Start";
  lamp.depth = 1;
  lamp.fill = {Fill::Direction::Vertical, 0.4f, true};
  auto& map = World::create("Map").add_component<Picture>();
  map.image = sheet;
  map.depth = 2;
  World::flush();

  auto calls = draw();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Sprite);
  EXPECT_EQ(calls[0].image, sheet.get());
  EXPECT_EQ(calls[0].rect.x, 0);
  EXPECT_EQ(calls[0].fill.direction, Fill::Direction::Vertical);
  EXPECT_FLOAT_EQ(calls[0].fill.amount, 0.4f);
  EXPECT_EQ(calls[1].kind, DrawCall::Kind::Sprite);
  EXPECT_EQ(calls[1].rect.w, 64) << "a picture shows the whole image";
  const DrawCall& text = calls[2];
  EXPECT_EQ(text.kind, DrawCall::Kind::Text);
  EXPECT_EQ(text.text, "1000");
  EXPECT_EQ(text.align, TextAlign::Right);
  // The object's scale of 2 doubles the line height from 0.05 to 0.1, and below it the box from
  // 0.4 x 0.1 to 0.8 x 0.2.
  EXPECT_FLOAT_EQ(text.height, 0.1f) << "the line height scales with the object";
  EXPECT_EQ(text.quad.center, (Vec2{0.5f, -0.25f}));
  EXPECT_EQ(text.quad.size, (Vec2{0.8f, 0.2f}));
  // The widget's alpha of 0.5 multiplies the colour's own alpha of 1.
  EXPECT_EQ(text.color, (Color{1, 1, 0, 0.5f}));

  lamp.sprite_name = "ButtonsLit_Start";
  // The lamp has the lowest depth, so it is still the first call.
  EXPECT_EQ(draw()[0].rect.x, 32) << "a new sprite name shows at once";
}

// Every object but the banner has one reason to be skipped: not visible, no text, no sprite name,
// no image, or an inactive object.
TEST_F(DrawTest, HiddenEmptyAndInactiveWidgetsDrawNothing) {
  auto& banner = World::create("Banner");
  banner.add_component<Label>().text = "WIN";
  auto& hidden = World::create("Hidden").add_component<Label>();
  hidden.text = "hidden";
  hidden.visible = false;
  World::create("Empty").add_component<Label>();
  World::create("Unset").add_component<Sprite>();
  World::create("NoImage").add_component<Picture>();
  auto& off = World::create("Off");
  off.add_component<Label>().text = "off";
  off.set_active(false);
  World::flush();
  auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "WIN");
}

// The fixture adds only the Buttons atlas, so the lookup in Gems must fail.
TEST_F(DrawTest, MissingSpriteDrawsAMagentaBoxAndLogsOnce) {
  testing::LogCapture log;
  auto& gem = World::create("Gem_Citrine").add_component<Sprite>();
  gem.atlas = "Gems";
  gem.sprite_name = "Citrine";
  gem.alpha = 0.5f;
  World::flush();
  auto calls = draw();
  // A second frame with the same missing sprite, which must add no second log line.
  draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Rect);
  // The box keeps the widget's alpha, so a faded widget stays faded when its art is missing.
  EXPECT_EQ(calls[0].color, (Color{1, 0, 1, 0.5f}));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("Citrine"));
}

TEST_F(DrawTest, PictureShowsAWindowOfItsImage) {
  auto& p = World::create("Scroll").add_component<Picture>();
  p.image = sheet;
  p.rect = {8, 4, 16, 16};
  World::flush();
  auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rect.x, 8);
  EXPECT_EQ(calls[0].rect.h, 16);
}

}  // namespace
}  // namespace bv

namespace bv {
namespace {

// A board of two boxes turning about the vertical axis, as a carousel does: the boxes close in
// on the axis and narrow by the cosine, and past 90 degrees they show their shaded backs.
TEST_F(DrawTest, ATurnAboutTheVerticalAxisNarrowsAndThenShowsTheBack) {
  auto& board = World::create("Carousel");
  auto& right = World::create("Box", &board);
  right.transform.local_position = {100, 0, 0};
  lit_face(right);
  struct Case {
    float turn, centre_x, width;
    bool back;
  };
  // Centre and width both follow the cosine: at 60 degrees 100 becomes 50 and 40 becomes 20; at
  // 120 the cosine is -0.5, so the centre crosses to -50 while the width stays positive at 20.
  for (const Case c : {Case{0, 100, 40, false}, Case{60, 50, 20, false}, Case{-60, 50, 20, false},
                       Case{120, -50, 20, true}, Case{180, -100, 40, true}}) {
    board.transform.local_euler.y = c.turn;
    const auto calls = draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].quad.center.x, c.centre_x, 1e-3) << c.turn;
    EXPECT_NEAR(calls[0].quad.size.x, c.width, 1e-3) << c.turn;
    EXPECT_NEAR(calls[0].quad.size.y, 40, 1e-3) << c.turn;
    // Shading darkens a back, so red below 1 tells it from a front.
    EXPECT_EQ(calls[0].color.r < 1, c.back) << c.turn;
  }
}

// A coin tumbling end over end: the turn about the horizontal axis narrows the height; turned
// half-way about both axes it faces the front again.
TEST_F(DrawTest, ATurnAboutTheHorizontalAxisNarrowsTheHeight) {
  auto& coin = World::create("Coin");
  lit_face(coin);
  struct Case {
    Vec3 euler;
    float width, height;
    bool back;
  };
  // Height follows the cosine of the x turn and width that of the y turn. The side shown follows
  // the sign of their product: 120 degrees about x alone gives a back, while 180 about both gives
  // -1 times -1, a front.
  for (const Case c : {Case{{60, 0, 0}, 40, 20, false}, Case{{120, 0, 0}, 40, 20, true},
                       Case{{180, 180, 0}, 40, 40, false}, Case{{60, 60, 0}, 20, 20, false}}) {
    coin.transform.local_euler = c.euler;
    const auto calls = draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].quad.size.x, c.width, 1e-3) << c.euler.x << "," << c.euler.y;
    EXPECT_NEAR(calls[0].quad.size.y, c.height, 1e-3) << c.euler.x << "," << c.euler.y;
    EXPECT_EQ(calls[0].color.r < 1, c.back) << c.euler.x << "," << c.euler.y;
  }
}

TEST_F(DrawTest, SortingOrderDrawsAWholeGroupInFrontOrBehindWhateverItsDepths) {
  // Returns the widget's address, so the draw list can be compared by identity.
  auto make = [&](const char* name, int depth, int order) {
    auto& p = World::create(name).add_component<Picture>();
    p.image = sheet;
    p.depth = depth;
    p.sorting_order = order;
    return &p;
  };
  const Picture* glow = make("Glow", 1, 1);
  const Picture* reel = make("Reel", 50, 0);
  const Picture* backdrop = make("Backdrop", 90, -1);
  const Picture* glass = make("Glass", 60, 0);
  World::flush();
  std::vector<const Widget*> order;
  draw_list(order);
  // Sorting order decides first: the backdrop (-1) leads despite depth 90 and the glow (1) ends
  // despite depth 1. Depth only settles the tie at order 0, reel 50 before glass 60.
  EXPECT_EQ(order, (std::vector<const Widget*>{backdrop, reel, glass, glow}));
}

TEST(TextureWindowTest, OffsetAndScaleChooseThePixelsShown) {
  struct Case {
    Vec2 offset, scale;
    PixelRect shown;  // of a 1024 × 800 texture, y from its top
  };
  // In the third case v runs from 0.5 to 0.75 above the bottom, so the window's top is 0.25 x 800
  // = 200 pixels down. In the fourth an offset of -0.25 wraps to 0.75, or pixel 768. In the fifth
  // 0.75 + 0.5 passes the edge, so the width is cut from 512 to 256.
  for (const Case c : {
           Case{{0, 0}, {1, 1}, {0, 0, 1024, 800}},
           Case{{1, 1}, {1, 1}, {0, 0, 1024, 800}},                   // an offset of 1 wraps to 0
           Case{{0.25f, 0.5f}, {0.5f, 0.25f}, {256, 200, 512, 200}},  // v counts from the bottom
           Case{{-0.25f, 0}, {0.25f, 0.5f}, {768, 400, 256, 400}},
           Case{{0.75f, 0}, {0.5f, 1}, {768, 0, 256, 800}},  // stops at the right edge
           Case{{0, 0}, {0, 0}, {0, 800, 0, 0}},
       }) {
    EXPECT_EQ(texture_window(1024, 800, c.offset, c.scale), c.shown)
        << c.offset.x << "," << c.offset.y << " " << c.scale.x << "," << c.scale.y;
  }
}

}  // namespace
}  // namespace bv
