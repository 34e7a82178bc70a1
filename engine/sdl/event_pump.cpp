/*
 * Drains SDL's queue once per poll() and routes each event to Input, World, Platform or one of the
 * two callbacks. Pointer positions are converted to drawable pixels with the origin at the bottom
 * left before Input sees them. The pump remembers only whether the left button is down and which
 * touch id each finger holds.
 */
#include "engine/sdl/event_pump.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/widgets/screen.h"

namespace bv {
namespace {
constexpr int kMouse = 0;
}  // namespace

void EventPump::poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void EventPump::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Platform::get().request_quit();
      break;
    case SDL_WINDOWEVENT:
      window_event(e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as finger events
      Input::set_hover(to_pixels(e.motion.x, e.motion.y), true);
      // A drag is reported as another pointer_down with the same id, so movement without the
      // button only changes the hover position.
      if (mouse_down_) Input::pointer_down(kMouse, to_pixels(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events out of touches; letting them through would report a finger
      // twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
      if (mouse_down_) {
        Input::pointer_down(kMouse, to_pixels(e.button.x, e.button.y));
      } else {
        Input::pointer_up(kMouse);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e.tfinger);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      World::application_pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      World::application_pause(false);
      break;
    default:
      break;
  }
}

void EventPump::window_event(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (on_resize) on_resize();
      break;
    case SDL_WINDOWEVENT_LEAVE: {
      Vec2 last;
      // The last position is read back so that leaving the window changes only the flag.
      Input::hover(last);
      Input::set_hover(last, false);
      break;
    }
    // Minimising a desktop window is not going to the background: the game keeps running.
    default:
      break;
  }
}

void EventPump::key(const SDL_KeyboardEvent& e) {
  if (e.keysym.sym == SDLK_F11) {
    // Key repeat is ignored, otherwise holding F11 would flip the mode again and again. The return
    // below also keeps F11's release from the key handler.
    if (e.type == SDL_KEYDOWN && !e.repeat) {
      Platform::get().set_fullscreen(!Platform::get().fullscreen());
    }
    return;
  }
  if (on_key) on_key(KeyEvent{SDL_GetKeyName(e.keysym.sym), e.type == SDL_KEYDOWN, e.repeat != 0});
}

void EventPump::finger(const SDL_TouchFingerEvent& e) {
  auto it = fingers_.find(e.fingerId);
  if (it == fingers_.end()) {
    // A release of an unknown finger has no touch to end. An unknown finger that moves, however,
    // starts one.
    if (e.type == SDL_FINGERUP) return;
    it = fingers_.emplace(e.fingerId, free_touch_id()).first;
  }
  if (e.type == SDL_FINGERUP) {
    Input::pointer_up(it->second);
    // Erasing the entry frees the touch id for the next finger.
    fingers_.erase(it);
    return;
  }
  // Finger positions are fractions of the window, y from the top.
  Input::pointer_down(it->second, {e.x * Screen::width(), (1 - e.y) * Screen::height()});
}

int EventPump::free_touch_id() const {
  // With ids 1 and 3 held this gives 2. The search ends because the map holds finitely many
  // fingers.
  for (int id = kMouse + 1;; ++id) {
    bool taken = false;
    for (const auto& [finger, touch] : fingers_) taken = taken || touch == id;
    if (!taken) return id;
  }
}

Vec2 EventPump::to_pixels(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  // Window and drawable sizes differ on high-density screens. For an 800 × 600 window with a 1600
  // × 1200 drawable, both factors are 2 and the point (100, 150) becomes (200, 900).
  const float sx = static_cast<float>(Screen::width()) / std::max(w, 1);
  const float sy = static_cast<float>(Screen::height()) / std::max(h, 1);
  return {x * sx, Screen::height() - y * sy};
}

}  // namespace bv
