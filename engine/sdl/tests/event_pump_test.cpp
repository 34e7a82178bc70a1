// SDL events into the engine's input, on SDL's dummy video driver: no display needed.
#include "engine/sdl/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/platform/platform.h"
#include "engine/widgets/screen.h"

namespace bv {
namespace {

// Pushes hand-made events through SDL's real queue into an EventPump and checks the touches, keys
// and platform requests that come out. Tests of touches use frame(), which also steps the world;
// the others only poll. The window is 100 pixels high, so SDL's row y is expected at 100 − y.
class EventPumpTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Platform::set(nullptr);
    // Must come before SDL_Init, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 200, 100, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Screen::set_size(200, 100);
    pump = std::make_unique<EventPump>(window);
    pump->on_key = [this](const KeyEvent& k) { keys.push_back(k); };
  }
  void TearDown() override {
    // The pump was given the window, so it goes first.
    pump.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    Platform::set(nullptr);
    WorldTest::TearDown();
  }
  // SDL copies the event into its queue, so the address of a parameter is enough.
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static SDL_Event mouse_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
  }
  // The touches the next frame sees.
  std::vector<Touch> frame() {
    // Polling comes first so that this step already sees the new events.
    pump->poll();
    step();
    return Input::touches();
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<EventPump> pump;
  std::vector<KeyEvent> keys;
};

TEST_F(EventPumpTest, TheMouseIsTouchZeroWithYFromTheBottom) {
  push(mouse_button(SDL_MOUSEBUTTONDOWN, 30, 10));
  auto touches = frame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].id, 0);
  EXPECT_EQ(touches[0].position, (Vec2{30, 90}));
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 40;
  move.motion.y = 20;
  push(move);
  touches = frame();
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[0].position, (Vec2{40, 80}));
  Vec2 hover;
  EXPECT_TRUE(Input::hover(hover));
  EXPECT_EQ(hover, (Vec2{40, 80}));

  push(mouse_button(SDL_MOUSEBUTTONUP, 40, 20));
  // The release shows as Ended for one frame, and the touch is gone in the next.
  EXPECT_EQ(frame()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(frame().empty());
}

TEST_F(EventPumpTest, FingersAreFurtherTouchesAndTheirMouseEchoIsIgnored) {
  // 0.25 of 200 is column 50 and 0.25 of 100 is row 25, which is 75 from the bottom.
  push(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  push(finger(SDL_FINGERDOWN, 88, 0.5f, 1.0f));
  SDL_Event echo = mouse_button(SDL_MOUSEBUTTONDOWN, 50, 25);
  // SDL marks the mouse events it makes from touches with this id. Taken for a real mouse, the
  // echo would add a third touch.
  echo.button.which = SDL_TOUCH_MOUSEID;
  push(echo);
  auto touches = frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].id, 1);
  EXPECT_EQ(touches[0].position, (Vec2{50, 75}));
  EXPECT_EQ(touches[1].id, 2);
  EXPECT_EQ(touches[1].position, (Vec2{100, 0}));

  // A lifted finger frees its id for the next one.
  push(finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  // Lets the lift take effect before the next finger lands. Finger 88 keeps id 2 and stays first
  // in the list, so the newcomer is found at index 1 with the freed id 1.
  frame();
  push(finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f));
  touches = frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[1].id, 1);
}

TEST_F(EventPumpTest, KeysGoToTheHandlerExceptF11) {
  push(key(SDL_KEYDOWN, SDLK_SPACE));
  push(key(SDL_KEYUP, SDLK_SPACE));
  // Neither F11 event may reach the handler, and full screen must still be on after the release,
  // so only one of the two may toggle it.
  push(key(SDL_KEYDOWN, SDLK_F11));
  push(key(SDL_KEYUP, SDLK_F11));
  pump->poll();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].name, "Space");
  EXPECT_TRUE(keys[0].down);
  EXPECT_FALSE(keys[1].down);
  EXPECT_TRUE(Platform::get().fullscreen());
}

TEST_F(EventPumpTest, ClosingTheWindowAsksToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // The request is set by polling alone, with no world step.
  pump->poll();
  EXPECT_TRUE(Platform::get().quit_requested());
}

}  // namespace
}  // namespace bv
