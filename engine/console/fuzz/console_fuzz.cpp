// Console scripts as a tester may type them, on a small world (a button in the middle of the
// screen): every line split, dispatched and answered, on a fresh world per input. The frame
// commands are capped lower than the console's own limit, so one input cannot take minutes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/console/command_text.h"
#include "engine/console/console.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/testing/fuzz_support.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/ui_button.h"

namespace {

constexpr size_t kMaxInput = 64 << 10;

// The digits of "frames N" and "seconds S" are kept to four characters: the counting is the
// console's own, and fuzzing it needs no hour-long runs.
bool too_slow(std::string_view script) {
  for (const std::string_view command : {"frames", "seconds"}) {
    for (size_t at = script.find(command); at != script.npos; at = script.find(command, at + 1)) {
      const size_t arg = script.find_first_not_of(" \t", at + command.size());
      if (arg == script.npos) break;
      const size_t end = script.find_first_of(" \t\r\n#", arg);
      if ((end == script.npos ? script.size() : end) - arg > 4) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (bv::fuzz::quiet_log(), true);
  (void)quiet;
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  if (size > kMaxInput || too_slow(script)) return -1;  // not added to the corpus
  bv::StaticState::reset_all();
  bv::Platform::set(nullptr);  // a quit of the last input is forgotten
  auto& start = bv::World::create("Button_Start");
  start.transform.local_scale = {0.01f, 0.01f, 0.01f};
  start.add_component<bv::Collider>();
  start.add_component<bv::UIButton>();
  bv::World::flush();
  std::ostringstream out;
  bv::Console console(out);
  std::istringstream in{std::string(script)};
  console.run_lines(in);
  bv::World::reset();
  return 0;
}
