/*
 * Applies window and pointer requests to SDL, then calls the Platform base with the same news. A
 * failed full-screen switch or link is logged and not reported to the caller.
 */
#include "engine/sdl/sdl_platform.h"

#include "engine/log/log.h"
#include "engine/platform/url.h"

namespace bv {

SdlPlatform::SdlPlatform(SDL_Window* window) : window_(window) {}

SdlPlatform::~SdlPlatform() {
  if (!hand_) return;
  // The hand may be the cursor in use, so the default goes back before it is freed.
  SDL_SetCursor(SDL_GetDefaultCursor());
  SDL_FreeCursor(hand_);
}

void SdlPlatform::set_fullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warn(std::string("cannot switch full screen: ") + SDL_GetError());
  }
  // Passes on the state the window really has, so a failed switch does not count as done.
  Platform::set_fullscreen(fullscreen());
}

bool SdlPlatform::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::set_pointer_visible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  Platform::set_pointer_visible(visible);
}

void SdlPlatform::set_pointer_shape(PointerShape shape) {
  if (shape == PointerShape::Hand && !hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  // Without a hand cursor the default is shown, and the next request for a hand tries again.
  SDL_SetCursor(shape == PointerShape::Hand && hand_ ? hand_ : SDL_GetDefaultCursor());
  Platform::set_pointer_shape(shape);
}

void SdlPlatform::open_url(const std::string& url) {
  if (const std::string error = open_in_browser(url); !error.empty()) {
    Log::warn("cannot open " + url + ": " + error);
  }
}

}  // namespace bv
