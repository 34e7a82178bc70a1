#include <fstream>
#include <iostream>
#include <string>

#include "app/launch/app_settings.h"
#include "app/launch/content.h"
#include "app/launch/front_ends.h"
#include "engine/console/console.h"
#include "engine/log/log.h"
#include "engine/sdl/front_end.h"

namespace bv::app {
namespace {

enum class ScriptEnd { Unreadable, Ran, Quit };

// Runs a console script against the window's world before its first drawn frame, so a
// screenshot can show a state the script brought about. Console::run is not used as it ends
// the application when the script ends, and here the window goes on.
ScriptEnd run_script_first(const std::string& path, const Content& shown) {
  std::ifstream file(path);
  if (!file) {
    Log::error("cannot read the script " + path);
    return ScriptEnd::Unreadable;
  }
  Console console(std::cout);
  shown.add_console_commands(console);
  console.run_lines(file);
  return console.finished() ? ScriptEnd::Quit : ScriptEnd::Ran;
}

}  // namespace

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
    return 2;
  }
  apply_engine_settings(settings);
  const DataFolderHold hold = options.demo ? DataFolderHold{} : hold_data_folder();
  if (!options.demo && !hold.lock) {
    Log::error(hold.message);
    front.alert(hold.message);
    return 2;
  }
  const Content shown = content(options);
  shown.register_scenes(settings);
  if (!options.script.empty()) {
    switch (run_script_first(options.script, shown)) {
      case ScriptEnd::Unreadable:
        return 2;
      case ScriptEnd::Quit:
        // The console has told the world it quits; the frame loop would tell it again.
        Log::error("quit during the script: no screenshot saved to " + options.screenshot);
        return 1;
      case ScriptEnd::Ran:
        break;
    }
  }
  KeyBindings keys;
  shown.bind_keys(keys);
  front.set_key_handler([&keys](const KeyEvent& key) { keys.handle(key); });
  return front.run();
}

}  // namespace bv::app
