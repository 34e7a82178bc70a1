// The browser front end: the window front end's frame run once per display frame by the
// browser, the game's settings from the page's arguments, the secured store on IndexedDB (the
// data folder is an IDBFS mount the page fills before main runs, written back after each frame
// in which a durable save happened), and the console hook for the page's tests.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch/app_settings.h"
#include "app/launch/game_entry.h"
#include "app/launch/key_bindings.h"
#include "engine/config/command_line.h"
#include "engine/console/console.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/sdl/front_end.h"

namespace bv::web {
namespace {

constexpr const char* kDataDir = "/data";  // the page mounts IndexedDB here

struct Page {
  explicit Page(const config::Settings& settings) : front(window_options(settings)) {}

  static WindowOptions window_options(const config::Settings& settings) {
    WindowOptions window;
    window.width = static_cast<int>(settings.get_int("window_width"));
    window.height = static_cast<int>(settings.get_int("window_height"));
    window.audio = settings.get_bool("audio");
    window.font_path = settings.get_string("font");
    return window;
  }

  SdlFrontEnd front;
  app::KeyBindings keys;
  std::ostringstream console_out;
  Console console{console_out};
  std::string console_reply;
};

std::unique_ptr<Page> page;
bool store_sync_wanted = false;
bool store_syncing = false;

// One IDBFS write-back at a time; saves made while one runs are written by the next.
void sync_store() {
  if (!store_sync_wanted || store_syncing) return;
  store_sync_wanted = false;
  store_syncing = true;
  EM_ASM(Module.bvSyncStore(););
}

// Each frame's script time goes to the page (page.js keeps the last 600), for the performance
// notes.
void frame() {
  const double started = emscripten_get_now();
  const bool go_on = page->front.frame();
  sync_store();
  EM_ASM(Module.bvFrameDone($0), emscripten_get_now() - started);
  if (!go_on) {
    emscripten_cancel_main_loop();
    World::application_quit();
  }
}

config::Settings read_settings(int argc, char** argv) {
  config::Settings settings(app::setting_specs());
  settings.apply_override("data_dir", kDataDir);
  const config::CommandLine line = config::parse_args(argc, argv);
  std::vector<std::string> errors = settings.load(line);
  errors.insert(errors.end(), line.errors.begin(), line.errors.end());
  for (const auto& e : errors) Log::error("page settings: " + e);
  return settings;
}

}  // namespace
}  // namespace bv::web

using namespace bv;

// Runs one console line against the live world and returns what it printed (JSON lines).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bv_console(const char* line) {
  auto& p = *web::page;
  p.console_out.str({});
  p.console.run_line(line);
  p.console_reply = p.console_out.str();
  web::sync_store();
  return p.console_reply.c_str();
}

// The page's IDBFS write-back has ended (`ok` 0 when the browser refused it: tried again). Saves
// made meanwhile are written back at once, so the page is never idle with a save unwritten.
extern "C" EMSCRIPTEN_KEEPALIVE void bv_store_synced(int ok) {
  web::store_syncing = false;
  if (!ok) {
    Log::error("the browser's storage refused the saved game; trying again");
    web::store_sync_wanted = true;
  }
  web::sync_store();
}

int main(int argc, char** argv) {
  const config::Settings settings = web::read_settings(argc, argv);
  web::page = std::make_unique<web::Page>(settings);
  if (const std::string error = web::page->front.open(); !error.empty()) {
    Log::error(error);
    return 1;
  }
  files::on_durable_write([] { web::store_sync_wanted = true; });
  app::apply_engine_settings(settings);
  app::register_scenes(settings);
  app::add_console_commands(web::page->console);
  app::bind_keys(web::page->keys);
  web::page->front.set_key_handler([](const KeyEvent& key) { web::page->keys.handle(key); });
  emscripten_set_main_loop(web::frame, 0, false);
  return 0;
}
