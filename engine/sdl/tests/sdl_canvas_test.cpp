// The canvas on SDL's software renderer drawing into a plain surface: no window, no display.
#include "engine/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>

#include "engine/core/statics.h"
#include "engine/widgets/screen.h"

namespace bv {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 200 x 100 target: one world unit is 50 pixels, x = 0 at pixel 100, y = 0 at row 50.
class SdlCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    Screen::set_size(200, 100);
    canvas = std::make_unique<SdlCanvas>(renderer, kFont);
    clear();
  }
  void TearDown() override {
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    StaticState::reset_all();
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // The pixel at column x, row y (from the top).
  Rgba at(int x, int y) const {
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  bool lit(int x, int y) const {
    const Rgba p = at(x, y);
    return p.r + p.g + p.b > 0;
  }
  static std::shared_ptr<Image> solid(Rgba colour, int size = 8) {
    auto image = std::make_shared<Image>(size, size);
    for (auto& p : image->pixels()) p = colour;
    return image;
  }
  static SpriteFrame whole(std::shared_ptr<Image> image) {
    return {image, {0, 0, image->width(), image->height()}};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(SdlCanvasTest, WorldUnitsMapThroughTheInterfaceCamera) {
  canvas->fill_rect({{0, 0}, {0.4f, 0.4f}}, {1, 0, 0, 1});
  canvas->fill_rect({{1, 0.5f}, {0.2f, 0.2f}}, {0, 1, 0, 1});  // right of centre, y up
  EXPECT_EQ(at(100, 50).r, 255);
  EXPECT_FALSE(lit(100, 5));
  EXPECT_EQ(at(150, 25).g, 255);
  EXPECT_FALSE(lit(150, 75));  // the mirror row below the centre stays dark
}

TEST_F(SdlCanvasTest, TintAndAlphaBlendOverWhatIsThere) {
  canvas->fill_rect({{0, 0}, {2, 2}}, {0, 0, 1, 1});
  canvas->draw_sprite(whole(solid({255, 255, 255, 255})), {{0, 0}, {1, 1}}, {1, 0, 0, 0.5f}, {});
  const Rgba p = at(100, 50);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_EQ(p.g, 0);
  EXPECT_NEAR(p.b, 128, 2);
}

TEST_F(SdlCanvasTest, FillsShowTheirShareOfTheSprite) {
  const auto frame = whole(solid({255, 255, 255, 255}));
  const Quad quad{{0, 0}, {1.6f, 1.6f}};  // pixels 60..140 by 10..90
  using D = Fill::Direction;
  struct Case {
    Fill fill;
    bool top_left, top_right, bottom_left, bottom_right;  // which quarters are drawn
  };
  const Case cases[] = {
      {{D::Horizontal, 0.5f, false}, true, false, true, false},  // from the left
      {{D::Horizontal, 0.5f, true}, false, true, false, true},
      {{D::Vertical, 0.5f, false}, false, false, true, true},  // from the bottom
      {{D::Vertical, 0.5f, true}, true, true, false, false},
      {{D::Radial, 0.3f, false}, false, true, false, false},  // clockwise from the top
      {{D::Radial, 0.6f, false}, false, true, false, true},
      {{D::Radial, 0.3f, true}, true, false, false, false},
      {{D::Radial, 1.0f, false}, true, true, true, true},
      {{D::Horizontal, 0.0f, false}, false, false, false, false},
  };
  for (const auto& c : cases) {
    clear();
    canvas->draw_sprite(frame, quad, {1, 1, 1, 1}, c.fill);
    const auto label = "direction " + std::to_string(static_cast<int>(c.fill.direction)) +
                       " amount " + std::to_string(c.fill.amount) + " invert " +
                       std::to_string(c.fill.invert);
    EXPECT_EQ(lit(80, 30), c.top_left) << label;
    EXPECT_EQ(lit(120, 30), c.top_right) << label;
    EXPECT_EQ(lit(80, 70), c.bottom_left) << label;
    EXPECT_EQ(lit(120, 70), c.bottom_right) << label;
  }
}

TEST_F(SdlCanvasTest, RotationTurnsAnticlockwise) {
  // A bar 1.6 wide and 0.2 high, turned 90 degrees, stands upright.
  canvas->fill_rect({{0, 0}, {1.6f, 0.2f}, 90}, {1, 1, 1, 1});
  EXPECT_TRUE(lit(100, 15));
  EXPECT_FALSE(lit(135, 50));
  clear();
  // A sprite whose top half is red and bottom half blue, turned 90 degrees: red on the left.
  auto image = solid({0, 0, 255, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) image->at(x, y) = {255, 0, 0, 255};
  canvas->draw_sprite(whole(image), {{0, 0}, {1.6f, 1.6f}, 90}, {1, 1, 1, 1}, {});
  EXPECT_EQ(at(70, 50).r, 255);
  EXPECT_EQ(at(130, 50).b, 255);
}

TEST_F(SdlCanvasTest, AnImageIsUploadedAgainWhenItsVersionChanges) {
  auto image = solid({255, 0, 0, 255});
  const Quad quad{{0, 0}, {1, 1}};
  canvas->draw_sprite(whole(image), quad, {1, 1, 1, 1}, {});
  EXPECT_EQ(at(100, 50).r, 255);
  for (auto& p : image->pixels()) p = {0, 255, 0, 255};
  canvas->draw_sprite(whole(image), quad, {1, 1, 1, 1}, {});
  EXPECT_EQ(at(100, 50).r, 255) << "unchanged version: the uploaded texture is reused";
  ++image->version;
  canvas->draw_sprite(whole(image), quad, {1, 1, 1, 1}, {});
  EXPECT_EQ(at(100, 50).g, 255);
}

TEST_F(SdlCanvasTest, AnImageMarkedForReleaseKeepsShowingAfterItsPixelsAreFreed) {
  auto image = solid({0, 0, 255, 255});
  image->release_after_upload = true;
  const Quad quad{{0, 0}, {1, 1}};
  canvas->draw_sprite(whole(image), quad, {1, 1, 1, 1}, {});
  EXPECT_FALSE(image->has_pixels());
  EXPECT_EQ(image->width(), 8);
  EXPECT_EQ(image->height(), 8);
  clear();
  canvas->draw_sprite(whole(image), quad, {1, 1, 1, 1}, {});
  EXPECT_EQ(at(100, 50).b, 255) << "the texture made before the release is drawn";
}

TEST_F(SdlCanvasTest, AnImageIsKeptWhenNotMarkedForRelease) {
  auto image = solid({0, 0, 255, 255});
  canvas->draw_sprite(whole(image), {{0, 0}, {1, 1}}, {1, 1, 1, 1}, {});
  EXPECT_TRUE(image->has_pixels());
}

TEST_F(SdlCanvasTest, TextIsRasterisedOncePerTextAndSize) {
  const Quad box{{0, 0}, {4, 1}};
  for (int frame = 0; frame < 10; ++frame) {
    canvas->draw_text("Credit 100", box, 0.4f, TextAlign::Center, {1, 1, 0, 1});
    canvas->draw_text("Credit 100", box, 0.4f, TextAlign::Center, {1, 0, 0, 0.5f});  // a blink
    canvas->end_frame();
  }
  EXPECT_EQ(canvas->text_cache().size(), 1u);
  int lit_pixels = 0;
  for (int x = 40; x < 160; ++x) lit_pixels += lit(x, 50);
  EXPECT_GT(lit_pixels, 10);

  canvas->draw_text("Credit 101", box, 0.4f, TextAlign::Center, {1, 1, 0, 1});
  canvas->draw_text("Credit 101", box, 0.6f, TextAlign::Center, {1, 1, 0, 1});
  EXPECT_EQ(canvas->text_cache().size(), 3u);
  // Texts no longer drawn are dropped after a few seconds of frames.
  for (int frame = 0; frame < 300; ++frame) canvas->end_frame();
  EXPECT_EQ(canvas->text_cache().size(), 0u);
}

// Sizes follow the window's height, so a resizing window asks for size after size.
TEST_F(SdlCanvasTest, TextOfEverySizeSharesOneOpenFont) {
  auto open_files = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  TextTextures text(renderer, kFont);
  const TextTexture first = text.get("Credit 100", 20);
  const auto files = open_files();
  for (int size = 21; size < 80; ++size) EXPECT_NE(text.get("Credit 100", size).texture, nullptr);
  EXPECT_EQ(open_files(), files);
  // Back at a size met before, a new text is rendered at that size.
  const TextTexture again = text.get("Credit 200", 20);
  EXPECT_EQ(again.height, first.height);
  EXPECT_NEAR(again.width, first.width, 2);
}

TEST_F(SdlCanvasTest, TextAlignsInsideItsBox) {
  const Quad box{{0, 0}, {3.6f, 0.6f}};  // pixels 10..190
  canvas->draw_text("Left", box, 0.4f, TextAlign::Left, {1, 1, 1, 1});
  canvas->draw_text("Right", box, 0.4f, TextAlign::Right, {1, 1, 1, 1});
  auto lit_in = [&](int from, int to) {
    int n = 0;
    for (int x = from; x < to; ++x)
      for (int y = 40; y < 60; ++y) n += lit(x, y);
    return n;
  };
  EXPECT_GT(lit_in(10, 40), 0);
  EXPECT_EQ(lit_in(80, 120), 0);  // nothing centred
  EXPECT_GT(lit_in(160, 190), 0);
  EXPECT_EQ(lit_in(0, 9) + lit_in(191, 200), 0);
}

// A square of two triangles over the left half of an image whose top rows are red and bottom
// rows green: the frame's v runs up, so red lands at the top of the square; each vertex's
// colour tints its corner.
TEST_F(SdlCanvasTest, TrianglesMapTheFrameUprightAndTintEachVertex) {
  auto image = std::make_shared<Image>(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      image->at(x, y) = x >= 8  ? Rgba{0, 0, 255, 255}
                        : y < 4 ? Rgba{255, 0, 0, 255}
                                : Rgba{0, 255, 0, 255};
  const SpriteFrame left{image, {0, 0, 8, 8}};
  const Vec2 points[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};  // pixels 50..150 by 0..100
  const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  const Color white[] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  const int indices[] = {0, 1, 2, 2, 1, 3};
  canvas->draw_triangles(left, points, uvs, white, indices);
  EXPECT_EQ(at(100, 20).r, 255) << "the image's top at the top";
  EXPECT_EQ(at(100, 80).g, 255);
  EXPECT_EQ(at(140, 50).b, 0) << "the frame's rect bounds the texture";
  EXPECT_FALSE(lit(20, 50));

  clear();
  const Color fading[] = {{1, 1, 1, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}};
  canvas->draw_triangles(left, points, uvs, fading, indices);
  EXPECT_GT(at(100, 95).g, 200) << "full colour at the bottom corners";
  EXPECT_LT(at(100, 5).r, 40) << "black at the top ones";

  clear();
  canvas->draw_triangles({}, points, uvs, white, indices);
  EXPECT_EQ(at(100, 50).r, 255) << "no image: the colours alone";
  EXPECT_EQ(at(100, 50).g, 255);
}

}  // namespace
}  // namespace bv
