#include <fstream>
#include <iostream>

#include "app/launch/app_settings.h"
#include "app/launch/content.h"
#include "app/launch/front_ends.h"
#include "engine/audio/mixer.h"
#include "engine/console/console.h"
#include "engine/http/http_client.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"
#include "engine/widgets/image.h"
#include "engine/widgets/screen.h"

namespace bv::app {

int run_headless(const Options& options, const config::Settings& settings) {
  std::ifstream file;
  if (!options.script.empty()) {
    file.open(options.script);
    if (!file) {
      Log::error("cannot read the script " + options.script);
      return 2;
    }
  }
  std::istream& in = options.script.empty() ? std::cin : file;

  apply_engine_settings(settings);
  const DataFolderHold hold = options.demo ? DataFolderHold{} : hold_data_folder();
  if (!options.demo && !hold.lock) {
    Log::error(hold.message);
    return 2;
  }
  // Frames take no real time here: the machine's own pots answer within the frame they are
  // asked in, so a seeded run is the same every time.
  HttpClient::get().set_wait_for_local(true);
  const int width = static_cast<int>(settings.get_int("window_width"));
  const int height = static_cast<int>(settings.get_int("window_height"));
  Screen::set_size(width, height);
  Platform::get().set_screen_size(width, height);
  Atlases::set_pixels_wanted(false);  // nothing is drawn
  Mixer::set_heard(false);            // nor heard
  const Content shown = content(options);
  shown.register_scenes(settings);

  Console console(std::cout);
  shown.add_console_commands(console);
  return console.run(in);
}

}  // namespace bv::app
