/*
 * Brings up SDL, a window, a renderer, the canvas, input and sound, then turns the world's steps
 * into pictures. open() has to succeed first, because run(), frame() and set_key_handler() use the
 * objects it makes. After that either run() owns the loop or a host calls frame() repeatedly; both
 * poll events, check the screen size, step, draw and present through the same private helpers.
 * They share last_frame_, from which step_world() measures the real time between steps.
 */
#include "engine/sdl/front_end.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "engine/png/png_file.h"
#include "engine/sdl/audio_output.h"
#include "engine/sdl/event_pump.h"
#include "engine/sdl/sdl_canvas.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget.h"

namespace bv {
namespace {
constexpr double kMaxFrameSeconds = 0.1;  // a stall never jumps the game further than this
}  // namespace

SdlFrontEnd::SdlFrontEnd(WindowOptions options) : options_(std::move(options)) {}

// Also runs after an open() that stopped halfway, hence the null checks. The canvas goes before
// the renderer it draws with, the renderer before its window, and SDL itself last.
SdlFrontEnd::~SdlFrontEnd() {
  audio_.reset();
  canvas_.reset();
  if (window_) Platform::set(nullptr);  // its Platform points at the window
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_started_) {
    TTF_Quit();
    SDL_Quit();
  }
}

std::string SdlFrontEnd::open() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("SDL: ") + SDL_GetError();
  // Set before a later step can fail, so that the destructor shuts SDL down after an early return.
  sdl_started_ = true;
  // Without a display SDL falls back to drawing nowhere, and the game would run unseen.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // A driver named in SDL_VIDEODRIVER is a deliberate choice and passes: SDL_VIDEODRIVER=dummy
  // runs, while the same driver picked by SDL's own fallback is refused.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
    return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY reaches one); "
           "--headless plays without a window";
  if (TTF_Init() != 0) return std::string("SDL_ttf: ") + TTF_GetError();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  int width = options_.width, height = options_.height;
  SDL_DisplayMode desktop{};
  if (options_.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Made at the screen's size: where no window manager enlarges it (a bare X server), a
    // full-screen window made at the windowed size stays that size and shows only a corner.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    width = desktop.w;
    height = desktop.h;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, flags);
  if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    Log::info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return std::string("cannot make a renderer: ") + SDL_GetError();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Log::info(std::string("renderer: ") + info.name);

  // Comes before update_screen_size() below, which writes to Platform::get(); the other way round
  // the size would go to the instance dropped here.
  Platform::set(std::make_unique<SdlPlatform>(window_));
  canvas_ = std::make_unique<SdlCanvas>(renderer_, options_.font_path);
  events_ = std::make_unique<EventPump>(window_);
  events_->on_resize = [this] { update_screen_size(); };
  if (options_.audio) audio_ = std::make_unique<AudioOutput>();
  Mixer::set_heard(audio_ && audio_->open());
  update_screen_size();
  return {};
}

void SdlFrontEnd::alert(const std::string& text) const {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options_.title.c_str(), text.c_str(), window_);
}

void SdlFrontEnd::set_key_handler(KeyHandler handler) {
  events_->on_key = std::move(handler);
}

void SdlFrontEnd::update_screen_size() {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The stored size starts at 0 x 0 and w and h at 1, so the first call gets through even when the
  // query fails. Later calls stop here until the size changes, which keeps asking in each frame
  // cheap.
  if (w == output_width_ && h == output_height_) return;
  output_width_ = w;
  output_height_ = h;
  Screen::set_size(w, h);
  Platform::get().set_screen_size(Screen::width(), Screen::height());
}

int SdlFrontEnd::run() {
  const bool screenshot = !options_.screenshot_path.empty();
  const uint64_t ticks_per_second = SDL_GetPerformanceFrequency();
  const uint64_t started = SDL_GetPerformanceCounter();
  last_frame_ = started;
  uint64_t deadline = started;
  bool saved = false;
  int frames = 0;  // this loop's own, after whatever stepped the world before it
  while (!Platform::get().quit_requested()) {
    events_->poll();
    if (Platform::get().quit_requested()) break;
    // A window made full screen gets its size a few frames later, and not every renderer
    // reports that as a resize.
    update_screen_size();
    step_world(screenshot);
    draw();
    // Read after draw() and before present(), since SDL leaves the back buffer undefined once it
    // is presented. With screenshot_frames at 30 the 30th pass saves, and the loop then ends
    // whether or not that worked.
    if (screenshot && ++frames >= options_.screenshot_frames) {
      saved = save_screenshot();
      Platform::get().request_quit();
    }
    present();
    if (!screenshot) wait_for_next_frame(deadline);
  }
  const double seconds =
      static_cast<double>(SDL_GetPerformanceCounter() - started) / ticks_per_second;
  Log::info("window: " + std::to_string(Time::frame_count()) + " frames in " +
            std::to_string(seconds) + " s");
  World::application_quit();
  if (screenshot && !saved) {
    Log::error("no screenshot saved to " + options_.screenshot_path);
    return 1;
  }
  return 0;
}

bool SdlFrontEnd::frame() {
  // Zero means no step yet: starting from now makes the first real_dt almost nothing instead of
  // the counter's whole value.
  if (last_frame_ == 0) last_frame_ = SDL_GetPerformanceCounter();
  events_->poll();
  if (Platform::get().quit_requested()) return false;
  update_screen_size();
  step_world(false);
  draw();
  present();
  return !Platform::get().quit_requested();
}

void SdlFrontEnd::step_world(bool fixed) {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double real_dt = static_cast<double>(now - last_frame_) / SDL_GetPerformanceFrequency();
  last_frame_ = now;
  if (fixed) {
    World::step_fixed();
  } else {
    // After a stall of 2.5 s this passes 0.1 and 2.5: the game moves on by the cap, and the world
    // is still told the true time.
    World::step(std::min(real_dt, kMaxFrameSeconds), real_dt);
  }
}

void SdlFrontEnd::present() {
  SDL_RenderPresent(renderer_);
  canvas_->end_frame();
  if (audio_) audio_->feed();
}

void SdlFrontEnd::draw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  draw_world(*canvas_);
}

bool SdlFrontEnd::save_screenshot() {
  const int w = Screen::width(), h = Screen::height();
  // Rows are packed without padding, w * 3 bytes each, as write_png expects for 3 channels; 1024 x
  // 768 takes 2,359,296 bytes.
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) != 0) {
    Log::error(std::string("cannot read the window's pixels: ") + SDL_GetError());
    return false;
  }
  if (const std::string error = write_png(options_.screenshot_path, w, h, 3, rgb); !error.empty()) {
    Log::error("screenshot: " + error);
    return false;
  }
  Log::info("screenshot saved to " + options_.screenshot_path + " (scene " + World::scene_name() +
            ")");
  return true;
}

// Keeps frames at the target rate whether or not vsync paces the presents; after a long stall
// the schedule starts again from now instead of rushing to catch up.
void SdlFrontEnd::wait_for_next_frame(uint64_t& deadline) const {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const int fps = Time::target_frame_rate() > 0 ? Time::target_frame_rate() : 60;
  const uint64_t period = frequency / fps;
  const uint64_t now = SDL_GetPerformanceCounter();
  // Counts from the previous deadline, not from now, so small delays don't add up. At 60 fps a
  // period is about 16.7 ms: a frame 5 ms late returns at once and keeps the schedule, one 40 ms
  // late moves the deadline to now.
  deadline += period;
  if (now >= deadline) {
    if (now - deadline > period) deadline = now;
    return;
  }
  // Multiplied before the division, because a wait under a second would otherwise round down to 0.
  SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
}

}  // namespace bv
