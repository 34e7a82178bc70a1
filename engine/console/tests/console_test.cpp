/*
 * Runs whole scripts through a console on a small world, then compares the JSON lines printed, the
 * exit code and the events the game side saw. A journal component and the button's callbacks
 * append to one static list, with the frame number on presses and releases, so timing is checked
 * as well as order. Console::run also ends the application, which is why a "quit" event closes the
 * expected lists.
 */
#include "engine/console/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/ui_button.h"

namespace bv {
namespace {

// Records what the console made the world do.
struct Journal : Component {
  // Static, so the button's callbacks and the tests can reach it without the component. It
  // outlives each world, so SetUp has to clear it.
  static inline std::vector<std::string> events;
  static inline bool quit_on_pause = false;
  void on_application_pause(bool paused) override {
    events.push_back(paused ? "pause" : "resume");
    // The request comes while the pause command is still running, so the console has to notice it
    // after the command returns.
    if (paused && quit_on_pause) Platform::get().request_quit();
  }
  void on_application_quit() override { events.push_back("quit"); }
};

// A tiny world: a start button at the centre of the screen and a journal.
class ConsoleTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Drops the platform of the test before, and with it a quit request that would stop frames
    // from running here.
    Platform::set(nullptr);
    Journal::events.clear();
    Journal::quit_on_pause = false;
    World::create("Journal").add_component<Journal>();
    auto& o = World::create("Button_Start");
    o.transform.local_scale = {0.01f, 0.01f, 0.01f};  // 100 units square = 1 world unit
    o.add_component<Collider>();
    button = &o.add_component<UIButton>();
    // The callbacks read the frame count when they run, so "press@1" and "release@2" show that one
    // frame lay between.
    button->on_press = [] { Journal::events.push_back("press@" + frame()); };
    button->on_release = [] { Journal::events.push_back("release@" + frame()); };
    button->on_click = [] { Journal::events.push_back("click"); };
    World::create("Plain");
    World::flush();
  }
  void TearDown() override {
    Platform::set(nullptr);
    WorldTest::TearDown();
  }
  static std::string frame() { return std::to_string(Time::frame_count()); }
  static std::string error_line(const std::string& error, int line) {
    return nlohmann::ordered_json{{"error", error}, {"line", line}}.dump();
  }

  // Runs a whole script and returns its output lines.
  std::vector<std::string> run(const std::string& script) {
    std::istringstream in(script);
    exit_code = console.run(in);
    return lines();
  }
  // Splits everything printed since the fixture was made, so a second run in one test would return
  // the earlier lines too.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::istringstream text(output.str());
    for (std::string line; std::getline(text, line);) out.push_back(line);
    return out;
  }

  std::ostringstream output;
  // The console keeps a reference to output, which must therefore be declared before it.
  Console console{output};
  UIButton* button = nullptr;
  // Starts at a value that run does not return, so a test that never ran a script cannot pass for
  // success or failure.
  int exit_code = -1;
  using Lines = std::vector<std::string>;
};

TEST_F(ConsoleTest, TimeMovesOnlyWhenTheScriptSaysSo) {
  const auto out =
      run("state\n"
          "frames 3\n"
          "state\n"
          "seconds 1.5\n"
          "state\n"
          "seconds 0.01\n"  // rounds to one frame
          "state\n");
  // 1.5 s is 90 frames, which takes the count from 3 to 93. Frame 94 is at 94/60 s, or 1.5666...,
  // printed as 1.566667 after rounding to the microsecond.
  EXPECT_EQ(out,
            (Lines{R"({"scene":"","frame":0,"time":0.0})", R"({"scene":"","frame":3,"time":0.05})",
                   R"({"scene":"","frame":93,"time":1.55})",
                   R"({"scene":"","frame":94,"time":1.566667})"}));
  EXPECT_EQ(exit_code, 0);
}

TEST_F(ConsoleTest, StateShowsTheSceneAndRegisteredFields) {
  World::register_scene("Demo", [] { World::create("Thing"); });
  World::load_scene("Demo");
  int credit = 100;
  console.add_state("credit", [&] { return credit; });
  console.add_state("reels", [] { return nlohmann::json::array({1, 2}); });
  // The second function doubles the 100 to 200, and the field still prints before reels, which was
  // added after the first one.
  console.add_state("credit", [&] { return credit * 2; });  // replaces, keeps its place
  const auto out = run("frames 1\nstate\n");
  EXPECT_EQ(out,
            (Lines{R"({"scene":"Demo","frame":1,"time":0.016667,"credit":200,"reels":[1,2]})"}));
}

TEST_F(ConsoleTest, GameCommandsTakeArgumentsAndReportErrors) {
  std::vector<Console::Args> calls;
  console.add_command("frig", [&](const Console::Args& a) -> std::string {
    if (auto e = Console::expect_args(a, 2, "frig REEL ROW"); !e.empty()) return e;
    calls.push_back(a);
    return {};
  });
  const auto out = run("frig 3 1\nfrig 3\n");
  // The second line fails the argument count before push_back, so only the first call is recorded.
  EXPECT_EQ(calls, (std::vector<Console::Args>{{"3", "1"}}));
  EXPECT_EQ(out, (Lines{error_line("frig: expected 2 arguments (frig REEL ROW), got 1", 2)}));
}

TEST_F(ConsoleTest, BadLinesPrintAnErrorAndTheScriptGoesOn) {
  // A command that throws must be reported like one that returns an error text, with its name in
  // front.
  console.add_command("boom", [](const Console::Args&) -> std::string {
    throw std::runtime_error("reel 9 does not exist");
  });
  const auto out =
      run("# a comment, then a blank line\n"
          "\n"
          "jump\n"
          "frames\n"
          "frames -1\n"
          "frames 2.5\n"
          "seconds soon\n"
          "seconds -1\n"
          "touch 1\n"
          "touch a b\n"
          "press Nobody\n"
          "press Plain\n"
          "release Button_Start\n"
          "boom\n"
          "frames 2 # still runs\n"
          "state\n");
  EXPECT_EQ(exit_code, 1);
  ASSERT_EQ(out.size(), 13u);
  EXPECT_EQ(out[0], error_line(R"x(unknown command "jump" (try help))x", 3));
  EXPECT_EQ(out[1], error_line("frames: expected 1 argument (frames N), got 0", 4));
  EXPECT_EQ(out[2], error_line("frames: N must be a whole number from 0 to 10000000", 5));
  EXPECT_EQ(out[4], error_line("seconds: S must be a number of seconds from 0 to 166666", 7));
  EXPECT_EQ(out[8], error_line(R"(press: no object named "Nobody")", 11));
  EXPECT_EQ(out[9], error_line(R"(press: "Plain" is not a button)", 12));
  EXPECT_EQ(out[10], error_line(R"(release: "Button_Start" is not pressed)", 13));
  EXPECT_EQ(out[11], error_line("boom: reel 9 does not exist", 14));
  // Only the valid "frames 2" moved time; the refused frames and seconds lines added nothing.
  EXPECT_EQ(out[12], R"({"scene":"","frame":2,"time":0.033333})");
}

// A huge line is neither kept nor echoed: it is one error quoting its start, and so is a huge
// word in a line of normal length. Touches off the screen (1024 x 768 headless) are refused
// before they reach a float.
TEST_F(ConsoleTest, HugeLinesAndOffScreenTouchesAreShortErrors) {
  // 64 mebibytes on one line, of which the error may quote only the first 40 characters.
  const std::string huge(64 << 20, 'x');
  // With "press " in front this makes 4092 bytes, just within the limit, so the line does run and
  // fails on the name.
  const std::string long_name(Console::kMaxLineBytes - 10, 'n');
  const auto out = run(huge + "\n" + "press " + long_name + "\n" +
                       "touch 1e39 1e39\ntouch -1 5\ntouch 1024 0\ntouch 1023 767\nstate\n");
  // Two errors for the huge texts, three for the touches off the screen, and the state. The touch
  // at 1023 767 is the last pixel of both axes, so it is accepted and prints nothing.
  ASSERT_EQ(out.size(), 6u);
  const std::string start = "\"" + std::string(40, 'x') + "...\"";
  EXPECT_EQ(out[0], error_line("line longer than 4096 bytes, not run: " + start, 1));
  EXPECT_EQ(out[1], error_line("press: no object named \"" + std::string(40, 'n') + "...\"", 2));
  const std::string off = "touch: X and Y must be on the screen (0 to 1023, 0 to 767)";
  for (int i : {2, 3, 4}) EXPECT_EQ(out[i], error_line(off, i + 1));
  EXPECT_TRUE(out[5].starts_with(R"({"scene")"));
}

TEST_F(ConsoleTest, TapPressesForOneFrameThroughTheButton) {
  run("frames 1\ntap Button_Start\npress Button_Start\nframes 2\nrelease Button_Start\n");
  // The tap presses at frame 1, steps to frame 2 and releases there. The separate press is held
  // from frame 2 to frame 4 by "frames 2".
  EXPECT_EQ(Journal::events, (std::vector<std::string>{"press@1", "release@2", "click", "press@2",
                                                       "release@4", "click", "quit"}));
  EXPECT_EQ(exit_code, 0);
}

TEST_F(ConsoleTest, ADisabledButtonRefusesThePress) {
  button->collider()->set_enabled(false);
  const auto out = run("tap Button_Start\nstate\n");
  // The wording shows that the refusal came from the button's press() and not from the live test
  // before it.
  EXPECT_EQ(out.front(),
            error_line(R"x(tap: "Button_Start" does not take presses (hidden or disabled))x", 1));
  // A refused tap returns before its release, so the button reports nothing at all.
  EXPECT_EQ(Journal::events, (std::vector<std::string>{"quit"}));
}

TEST_F(ConsoleTest, TouchGoesThroughTheUiInputLikeAFinger) {
  // The button covers the middle of the 1024 x 768 screen; pixels count from the bottom left.
  run("touch 512 384\nframes 1\nuntouch\nframes 1\ntouch 10 10\nframes 1\nuntouch\nframes 1\n");
  // A touch takes effect in the frame after it: given at frame 0, it presses at frame 1. The
  // second touch, at 10 10, misses the button and adds no event.
  EXPECT_EQ(Journal::events, (std::vector<std::string>{"press@1", "release@2", "click", "quit"}));
}

TEST_F(ConsoleTest, PauseResumeAndQuit) {
  const auto out = run("pause\nresume\nquit\nstate\n");
  EXPECT_TRUE(out.empty());  // nothing runs after quit
  // There is one "quit" although run calls quit again after the script, because the second call
  // returns early.
  EXPECT_EQ(Journal::events, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(console.finished());
}

TEST_F(ConsoleTest, TheApplicationAskingToQuitEndsTheScript) {
  Journal::quit_on_pause = true;
  const auto out = run("frames 2\npause\nframes 5\nstate\n");
  EXPECT_TRUE(out.empty());
  // "frames 5" is not run: the console ends right after the pause line, leaving the count at 2.
  EXPECT_EQ(Time::frame_count(), 2);
  EXPECT_EQ(Journal::events, (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(ConsoleTest, AQuitRequestStopsAFramesLineAtTheFrameItCameIn) {
  struct QuitAtFrame5 : Component {
    void update() override {
      // Asks during the update of frame 5. That step completes, and the test before the next one
      // ends the line after 5 of its 100 frames.
      if (Time::frame_count() == 5) Platform::get().request_quit();
    }
  };
  World::create("Quitter").add_component<QuitAtFrame5>();
  run("frames 100\nstate\n");
  EXPECT_EQ(Time::frame_count(), 5);
  // The state line prints nothing, since run_line quits as soon as the frames line returns.
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace bv
