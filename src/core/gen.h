#pragma once
// Process-wide game state: the flow variable, the scale from the 1024 × 768 layout to the
// screen, the touches of the frame, the volumes, the flash phase and the developer statistics
// file. The start-up object calls Init once and Service / LateService every frame; everything
// else reads and writes the fields directly.
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "src/core/blink.h"
#include "src/core/cs_format.h"
#include "src/core/flow_state.h"

namespace bv::game {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

class Gen {
 public:
  // Dormant: no part of the game switches Gen off or tells a mouse from a finger.
  static inline bool GenEnable = false;
  static inline bool usingmouse = false;
  static inline float NVR = 768;
  static inline float NHR = 1024;
  // Dormant, only written: the layout's halves and the aspect ratio place nothing yet.
  static inline float HNVR = 334;
  static inline float HNHR = 512;
  static inline float RatioX = 1;
  static inline float RatioY = 1;
  static inline float RatioAS = 1;
  static inline int32_t last = 0;
  // Dormant, only written: every layout of the game is the same in both orientations.
  static inline bool landscape = false;
  // Dormant: one set of art serves every machine, so nothing lowers its quality.
  static inline bool LowPerformance = false;
  static inline bool LowResoloution = false;
  // Dormant: the buttons show their own lit and dark pictures instead of a tint.
  static inline Color activecolor{1, 1, 1, 1};
  static inline Color inactivecolor{0.2f, 0, 0, 0.8f};
  static inline std::array<Vec2, 2> cursor{};
  // Dormant, only written: every reader takes the touch in screen space (`cursor`).
  static inline std::array<Vec2, 2> cursorInv{};
  static inline int32_t down = 0;
  static inline std::array<bool, 2> presseddown{};
  static inline std::array<bool, 2> pressedup{};
  // Dormant, only written: nothing lays itself out again when the orientation turns.
  static inline bool Changed = false;
  // Dormant: no platform of the game needs its own path.
  static inline bool IsIphone = false;
  static inline float SFX_Volume = 0;
  static inline float MUS_Volume = 0;
  // Dormant: no press waits for the finger to lift first (cursor_startdebounce is never called).
  static inline bool debounce = false;
  // Dormant, only written: the widgets scale themselves to the screen.
  static inline Mat4 GUI_Matrix{};
  // Dormant: no screen fades its colour, so nothing starts LerpColor.
  static inline Color lerpcolor{0, 0, 0, 0};
  static inline bool lerpcolor_active = false;
  static inline FlowState Flow = ZCAINIT;
  // Dormant, only stepped: the lamps and meters blink on their own Blink each.
  static inline Blink flash{0, 0.2f};
  static inline std::unique_ptr<std::ofstream> sw;

  static void Init();
  static void Service();
  static void LateService() { Changed = false; }
  static void ScreenChanged();
  static bool CheckOrientation();
  static void SetMUSVolume(int32_t val);
  static void SetSFXVolume(int32_t val);

  static int32_t cursor_getpressed();
  // Dormant: no screen drops a touch in progress.
  static void cursor_resetpressed();
  static void cursor_startdebounce() { debounce = true; }
  static bool cursor_debounce();

  static int32_t calc_pc(int32_t totspent, int32_t totwon);

  template <class... A>
  static void dataout_send(std::string_view fmt, A&&... args) {
    dataout_write(format(fmt, std::forward<A>(args)...));
  }
  static void dataout_write(const std::string& message);
  // Dormant: the debug log formats its own lines.
  template <class... A>
  static void ParseList(A&&... items) {
    std::string all;
    ((all += FormatArg(std::forward<A>(items)).text("")), ...);
    log_line(all);
  }

  // Dormant: the layout's anchors scale every rectangle and position already.
  static void ScaleRect(Rect& r);
  static void ScaleVector3(Vec3& v);
  static Vec3 ScaleVector3(const Vec3& v);
  // A routine blending lerpcolor from start to end over `time` seconds.
  static Routine LerpColor(Color start, Color end, float time);

  // Back to the initial values, for a fresh world.
  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static void log_line(const std::string& line);
};

}  // namespace bv::game
