// Fitting the 1024 x 768 layout to screens of any shape: kept whole and unstretched, centred,
// the rest covered with the backdrop, and touches landing on what is drawn under them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/ui_input.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/screen_fit_bars.h"

namespace bv::game {
namespace {

struct Size {
  int w, h;
};
// Both 4:3 and 16:9 and the same shapes on end, so the spare room falls at the sides, above and
// below, or nowhere.
constexpr Size kSizes[] = {{640, 480},  {1024, 768}, {1920, 1080}, {3840, 2160},
                           {768, 1024}, {480, 640},  {1080, 1920}, {2160, 3840}};

class ScreenFitTest : public testing::WorldTest {
 protected:
  // The root and the bars share one object, and the fit is set before either exists. A test that
  // wants another fit sets it again and steps a frame.
  void SetUp() override {
    WorldTest::SetUp();
    Screen::set_fit(ScreenFit::KeepAspect);
    root = &World::create("UIRoot");
    root->add_component<MyUIRoot>();
    bars = &root->add_component<ScreenFitBars>();
  }
  // The pixel where a layout point is drawn.
  Vec2 pixel_of(Vec2 layout) const {
    // Layout units become world units through the root's scale alone, which holds while the root
    // stays at the origin. The scale is as of the last step, so a new screen size needs a step
    // before this is called.
    const Vec3 s = root->transform.local_scale;
    return Screen::world_to_pixel({layout.x * s.x, layout.y * s.y});
  }
  GameObject* root = nullptr;
  ScreenFitBars* bars = nullptr;
};

TEST_F(ScreenFitTest, TheLayoutIsWholeUnstretchedAndCentredAtEverySize) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << size.w << "x" << size.h);
    Screen::set_size(size.w, size.h);
    step();
    const Vec3 s = root->transform.local_scale;
    EXPECT_FLOAT_EQ(s.x, s.y) << "not stretched";
    // Opposite corners of the 1024 x 768 layout measured from its centre. At 1920x1080 it is drawn
    // 1440 pixels wide, from x = 240 to x = 1680.
    const Vec2 low = pixel_of({-512, -384}), high = pixel_of({512, 384});
    EXPECT_GE(low.x, -0.01f);
    EXPECT_GE(low.y, -0.01f);
    EXPECT_LE(high.x, size.w + 0.01f);
    EXPECT_LE(high.y, size.h + 0.01f);
    // It fills one way exactly, and is centred the other.
    const bool fills_width = std::abs(high.x - low.x - size.w) < 0.5f;
    const bool fills_height = std::abs(high.y - low.y - size.h) < 0.5f;
    EXPECT_TRUE(fills_width || fills_height);
    // Equal margins make the two edges add up to the screen's size, as 240 + 1680 = 1920.
    EXPECT_NEAR(low.x + high.x, static_cast<float>(size.w), 0.5f);
    EXPECT_NEAR(low.y + high.y, static_cast<float>(size.h), 0.5f);
  }
}

TEST_F(ScreenFitTest, StretchFillsTheScreenAsBefore) {
  Screen::set_fit(ScreenFit::Stretch);
  Screen::set_size(1920, 1080);
  step();
  EXPECT_NEAR(pixel_of({-512, -384}).x, 0, 0.01f);
  EXPECT_NEAR(pixel_of({512, 384}).x, 1920, 0.01f);
  EXPECT_NEAR(pixel_of({512, 384}).y, 1080, 0.01f);
}

TEST_F(ScreenFitTest, TheBarsCoverWhatTheLayoutDoesNot) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << size.w << "x" << size.h);
    Screen::set_size(size.w, size.h);
    Screen::set_camera({0, 0.7f});  // the glass half-way up: the bars follow the camera
    step();
    const Screen::PixelRect v = Screen::layout_viewport();
    // Margins under half a pixel count as none, so rounding does not call for bars on a 4:3
    // screen.
    const bool fitted = v.x < 0.5f && v.y < 0.5f;
    const Vec3 s = root->transform.local_scale;
    float covered = 0;
    for (int i = 0; i < 2; ++i) {
      auto* bar = World::find("ScreenFitBar" + std::to_string(i))->get_component<Sprite>();
      EXPECT_EQ(bar->visible, !fitted);
      if (!bar->visible) continue;
      EXPECT_GE(bar->depth, ScreenFitBars::kDepth);
      const Vec3 p = bar->game_object().transform.local_position;
      // The bar's position is its centre in layout units, so half its size either way gives its
      // edges, which are then scaled like any layout point.
      const Vec2 lo =
          Screen::world_to_pixel({(p.x - bar->size.x / 2) * s.x, (p.y - bar->size.y / 2) * s.y});
      const Vec2 hi =
          Screen::world_to_pixel({(p.x + bar->size.x / 2) * s.x, (p.y + bar->size.y / 2) * s.y});
      // Each bar reaches from a screen edge to the layout's edge, across the whole screen.
      if (v.x > 0.5f) {
        EXPECT_LE(lo.y, 0.f);
        EXPECT_GE(hi.y, static_cast<float>(size.h));
        covered += hi.x - lo.x;
        // A bar may run past the screen edge but must not stop short of it, or a strip would stay
        // bare.
        EXPECT_TRUE(lo.x <= 0.f || hi.x >= static_cast<float>(size.w));
      } else {
        EXPECT_LE(lo.x, 0.f);
        EXPECT_GE(hi.x, static_cast<float>(size.w));
        covered += hi.y - lo.y;
        EXPECT_TRUE(lo.y <= 0.f || hi.y >= static_cast<float>(size.h));
      }
    }
    if (!fitted) {
      // The larger of the two margins is the one the bars fill. At 768x1024 the layout is 576
      // high, which leaves 224 above and below, so the bars must add up to at least 448.
      EXPECT_GE(covered, 2 * std::max(v.x, v.y));
    }
  }
}

TEST_F(ScreenFitTest, ATouchLandsOnTheButtonDrawnUnderIt) {
  auto& button = World::create("Button", root);
  button.transform.local_position = {400, -300, 0};
  // Centred on y = -300 and 60 high, the button spans -330 to -270. The second touch, at -340, is
  // 10 units below it.
  button.add_component<Collider>().size = {100, 60};
  for (const Size& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << size.w << "x" << size.h);
    Screen::set_size(size.w, size.h);
    // The root takes its new scale in this step, and both the drawn point and the hit test depend
    // on it.
    step();
    const Vec2 on = pixel_of({400, -300}), off = pixel_of({400, -340});
    const Collider* hit = UiInput::hit(on);
    EXPECT_EQ(hit ? &hit->game_object() : nullptr, &button);
    EXPECT_EQ(UiInput::hit(off), nullptr);
  }
}

}  // namespace
}  // namespace bv::game
