#pragma once
// The window front end: a resizable SDL window with its renderer, canvas, sound and input,
// and the frame loop that drives the world. Each frame: SDL events → Input (and the key
// handler), World::step with the real frame time (at most 0.1 s of game time), clear,
// draw_world, present, top up the sound queue, then wait out the rest of the frame at the
// target frame rate. The loop ends after the frame in which the application asks to quit,
// and then tells the world it quits.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sdl/key_event.h"

struct SDL_Renderer;
struct SDL_Window;

namespace bv {

class AudioOutput;
class EventPump;
class SdlCanvas;

struct WindowOptions {
  std::string title = "Brightvault";
  int width = 1024, height = 768;
  bool fullscreen = false;
  bool audio = true;
  std::string font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // With a path, the loop runs `screenshot_frames` frames at the fixed 1/60 s step (counted from
  // the start of run(), whatever stepped the world before), saves the last one as a PNG and
  // ends: a repeatable picture of the game.
  std::string screenshot_path;
  int screenshot_frames = 30;
};

class SdlFrontEnd {
 public:
  explicit SdlFrontEnd(WindowOptions options);
  ~SdlFrontEnd();
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  // Opens the window and installs the SDL Platform (so configure the Platform afterwards).
  // Returns an empty string on success, else why it could not.
  std::string open();
  // Tells the player `text` in a box of its own, for what stops the game before it shows (the
  // game started from a menu has no terminal for its log).
  void alert(const std::string& text) const;
  // Called for every key except F11, between frames (before the frame's World::step).
  void set_key_handler(KeyHandler handler);
  // Runs frames until the application asks to quit. Returns the process exit code: 0, or 1
  // when a screenshot was asked for and not saved (unwritable, or the game quit first).
  int run();
  // One frame of the loop, for a host that calls back once per display frame (the browser) in
  // place of run(): events, World::step with the real frame time, draw, present, sound. False
  // once the application has asked to quit (the host then calls World::application_quit).
  bool frame();

  SDL_Renderer* renderer() const { return renderer_; }
  const SdlCanvas& canvas() const { return *canvas_; }

 private:
  void update_screen_size();
  void step_world(bool fixed);
  void draw();
  void present();
  bool save_screenshot();
  void wait_for_next_frame(uint64_t& deadline) const;

  WindowOptions options_;
  int output_width_ = 0, output_height_ = 0;  // the renderer's, as last given to the Screen
  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<AudioOutput> audio_;
  uint64_t last_frame_ = 0;  // performance counter at the last step
};

}  // namespace bv
