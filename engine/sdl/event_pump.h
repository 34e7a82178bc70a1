#pragma once
// Turns SDL's events into the engine's input: the left mouse button is touch 0 and the mouse
// position the hover pointer, SDL fingers are touches 1, 2, ... (origin bottom left, in
// drawable pixels); keys go to the key handler (F11 toggles full screen instead); a close asks
// the application to quit; the platform's background events pause it (minimising does not).
#include <SDL.h>

#include <functional>
#include <map>

#include "engine/core/math.h"
#include "engine/sdl/key_event.h"

namespace bv {

class EventPump {
 public:
  explicit EventPump(SDL_Window* window) : window_(window) {}

  KeyHandler on_key;
  // The drawable size changed (a resize, full screen on or off).
  std::function<void()> on_resize;

  // Handles every event waiting in SDL's queue.
  void poll();

 private:
  void handle(const SDL_Event& e);
  void window_event(const SDL_WindowEvent& e);
  void key(const SDL_KeyboardEvent& e);
  void finger(const SDL_TouchFingerEvent& e);
  // The lowest touch id no finger holds, after the mouse's.
  int free_touch_id() const;
  // A window position (pixels from the top left) in drawable pixels from the bottom left.
  Vec2 to_pixels(int x, int y) const;

  SDL_Window* window_;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger → touch id
  bool mouse_down_ = false;
};

}  // namespace bv
