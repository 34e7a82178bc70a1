#include "app/launch/app_settings.h"
#include "app/launch/content.h"
#include "app/launch/front_ends.h"
#include "engine/log/log.h"
#include "engine/sdl/front_end.h"

namespace bv::app {

int run_window(const Options& options, const config::Settings& settings) {
  WindowOptions window;
  window.width = static_cast<int>(settings.get_int("window_width"));
  window.height = static_cast<int>(settings.get_int("window_height"));
  window.fullscreen = settings.get_bool("fullscreen");
  window.audio = settings.get_bool("audio");
  window.font_path = settings.get_string("font");
  window.screenshot_path = options.screenshot;
  window.screenshot_frames = options.frames;

  SdlFrontEnd front(std::move(window));
  if (const std::string error = front.open(); !error.empty()) {
    Log::error(error);
    return 1;
  }
  apply_engine_settings(settings);
  const Content shown = content(options);
  shown.register_scenes(settings);
  KeyBindings keys;
  shown.bind_keys(keys);
  front.set_key_handler([&keys](const KeyEvent& key) { keys.handle(key); });
  return front.run();
}

}  // namespace bv::app
