#pragma once
// The platform facts a window changes: full screen, the mouse pointer, opening links in the
// desktop's browser. The screen size is kept by the front end (set_screen_size on every
// resize); everything else is the headless base's.
#include <SDL.h>

#include "engine/platform/platform.h"

namespace bv {

class SdlPlatform : public Platform {
 public:
  // The window must outlive this object (the front end drops it before closing the window).
  explicit SdlPlatform(SDL_Window* window);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Full screen at the desktop's resolution; off restores the window.
  void set_fullscreen(bool on) override;
  bool fullscreen() const override;
  void set_pointer_visible(bool visible) override;
  void set_pointer_shape(PointerShape shape) override;
  void open_url(const std::string& url) override;

 private:
  SDL_Window* window_;
  SDL_Cursor* hand_ = nullptr;  // made on first use
};

}  // namespace bv
