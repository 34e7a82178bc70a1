// The console's own commands. Each checks its arguments and returns the error text, so a bad
// line is reported and the script goes on.
#include <cmath>

#include "engine/console/command_text.h"
#include "engine/console/console.h"
#include "engine/core/clock.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/text/text_encoding.h"
#include "engine/widgets/ui_button.h"

namespace bv {
namespace {

// Longer runs are almost surely typos, and would hang a script for hours.
constexpr int64_t kMaxFrames = 10'000'000;
// The console's pointer, like the mouse in the window.
constexpr int kPointer = 0;

// On success the text is empty and button is set. When no object has the name, button is left
// untouched, and when the object has no button it is null, so callers must test the text before
// using the pointer.
std::string find_button(const std::string& name, UIButton*& button) {
  GameObject* object = World::find(name);
  if (!object) return "no object named " + text::quoted_prefix(name);
  button = object->get_component<UIButton>();
  if (!button) return text::quoted_prefix(name) + " is not a button";
  return {};
}

// Shared by press and tap. The button goes out as a weak reference, since it may be destroyed
// before the caller needs it again; it is set only when the press was taken.
std::string press(const std::string& name, Weak<UIButton>& pressed) {
  UIButton* button = nullptr;
  if (auto error = find_button(name, button); !error.empty()) return error;
  // live is optional: when it is not set, the decision is left to press() below, which returns
  // false for a refusal.
  if (button->live && !button->live())
    return text::quoted_prefix(name) + " does not take presses (dark: a press does nothing now)";
  if (!button->press())
    return text::quoted_prefix(name) + " does not take presses (hidden or disabled)";
  pressed = button;
  return {};
}

}  // namespace

// Each handler tests its argument count first, so a[0] and a[1] are read only when they exist. The
// returned texts do not name the command, because dispatch puts the name in front.
void Console::add_builtins() {
  add_command("frames", [this](const Args& a) -> std::string {
    if (auto e = expect_args(a, 1, "frames N"); !e.empty()) return e;
    // Signs, fractions and counts above the limit all come back as nothing, so "-1" and "2.5" get
    // the same message.
    const auto n = parse_count(a[0], kMaxFrames);
    if (!n) return "N must be a whole number from 0 to " + std::to_string(kMaxFrames);
    step_frames(*n);
    return {};
  });
  add_command("seconds", [this](const Args& a) -> std::string {
    if (auto e = expect_args(a, 1, "seconds S"); !e.empty()) return e;
    const auto s = parse_number(a[0]);
    // Rounds to the nearest whole frame. With steps of 1/60 s, 1.5 s is 90 frames and 0.01 s is
    // 0.6, so 1 frame; 0.005 s is 0.3, which succeeds without moving time.
    const double frames = s ? std::round(*s / Time::fixed_step()) : -1;
    // The limit is tested on the double, before the cast, because converting a value outside the
    // integer's range is undefined. The sign is tested on the seconds: -0.001 rounds to zero
    // frames and would pass a test on frames alone.
    if (!s || *s < 0 || frames > kMaxFrames) {
      // 10000000 frames of 1/60 s are 166666.67 s, and the cast drops the fraction, so the text
      // says 166666.
      return "S must be a number of seconds from 0 to " +
             std::to_string(static_cast<int64_t>(kMaxFrames * Time::fixed_step()));
    }
    step_frames(static_cast<int64_t>(frames));
    return {};
  });
  add_command("press", [](const Args& a) -> std::string {
    if (auto e = expect_args(a, 1, "press NAME"); !e.empty()) return e;
    Weak<UIButton> pressed;
    // The reference is dropped here: letting go is left to a later release line.
    return press(a[0], pressed);
  });
  add_command("release", [](const Args& a) -> std::string {
    if (auto e = expect_args(a, 1, "release NAME"); !e.empty()) return e;
    UIButton* button = nullptr;
    if (auto error = find_button(a[0], button); !error.empty()) return error;
    if (!button->pressed()) return text::quoted_prefix(a[0]) + " is not pressed";
    button->release();
    return {};
  });
  add_command("tap", [this](const Args& a) -> std::string {
    if (auto e = expect_args(a, 1, "tap NAME"); !e.empty()) return e;
    Weak<UIButton> pressed;
    if (auto error = press(a[0], pressed); !error.empty()) return error;
    // One frame passes between press and release, so the game sees the button held. If a quit was
    // already requested, no frame runs and the release still follows.
    step_frames(1);
    // The frame may have hidden or destroyed it; a hidden button still gets its release.
    if (pressed) pressed->release();
    return {};
  });
  add_command("touch", [](const Args& a) -> std::string {
    if (auto e = expect_args(a, 2, "touch X Y"); !e.empty()) return e;
    const auto x = parse_number(a[0]);
    const auto y = parse_number(a[1]);
    if (!x || !y) return "X and Y must be numbers (pixels, origin bottom left)";
    const int width = Platform::get().screen_width(), height = Platform::get().screen_height();
    // Compared as doubles before the narrowing below, since 1e39 does not fit a float. The upper
    // bounds are excluded: on a screen 1024 wide, 1023 is accepted and 1024 is not.
    if (*x < 0 || *x >= width || *y < 0 || *y >= height) {
      return "X and Y must be on the screen (0 to " + std::to_string(width - 1) + ", 0 to " +
             std::to_string(height - 1) + ")";
    }
    Input::pointer_down(kPointer, {static_cast<float>(*x), static_cast<float>(*y)});
    return {};
  });
  add_command("untouch", [](const Args& a) -> std::string {
    if (auto e = expect_args(a, 0, "untouch"); !e.empty()) return e;
    Input::pointer_up(kPointer);
    return {};
  });
  add_command("pause", [](const Args& a) -> std::string {
    if (auto e = expect_args(a, 0, "pause"); !e.empty()) return e;
    World::application_pause(true);
    return {};
  });
  add_command("resume", [](const Args& a) -> std::string {
    if (auto e = expect_args(a, 0, "resume"); !e.empty()) return e;
    World::application_pause(false);
    return {};
  });
  add_command("state", [this](const Args& a) -> std::string {
    if (auto e = expect_args(a, 0, "state"); !e.empty()) return e;
    print(state());
    return {};
  });
  add_command("help", [this](const Args& a) -> std::string {
    if (auto e = expect_args(a, 0, "help"); !e.empty()) return e;
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    // The map is ordered by name, so the list is sorted and includes the commands the game added.
    for (const auto& [name, command] : commands_) names.push_back(name);
    print({{"commands", names}});
    return {};
  });
  add_command("quit", [this](const Args& a) -> std::string {
    if (auto e = expect_args(a, 0, "quit"); !e.empty()) return e;
    quit();
    return {};
  });
}

}  // namespace bv
