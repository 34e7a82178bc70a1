/*
 * Keeps the screen scale, touches, volumes and statistics file in static fields that the rest of
 * the game reads. Init sets them up; from then on Service refreshes orientation and touches, and
 * LateService clears Changed. Each volume is held twice, as a percentage in SettingsStore and as a
 * fraction in its field, and the setters write both.
 */
#include "src/core/gen.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"

namespace bv::game {
namespace {

const std::string kStars(94, '*');

}  // namespace

void Gen::Init() {
  // Called directly because `last` starts at 0: if the first orientation is 0 too,
  // CheckOrientation sees no change and would leave the scale at 1.
  ScreenChanged();
  LowPerformance = LowResoloution = IsIphone = false;
  lerpcolor_active = false;
  usingmouse = false;
  auto& store = SettingsStore::get();
  if (store.get_int("VolumeSet", 0) == 1) {
    MUS_Volume = static_cast<float>(store.get_int("MUSVolume", 0)) / 100.f;
    SFX_Volume = static_cast<float>(store.get_int("SFXVolume", 0)) / 100.f;
  } else {
    // Until VolumeSet is stored as 1, each Init writes these defaults to the store again; 50
    // becomes 0.5 in the field.
    SetMUSVolume(50);
    SetSFXVolume(30);
  }
  Changed = false;
  AudioListener::set_volume(1);
  debounce = false;
  flash.restart(0.2f);
  Flow = ZCAINIT;
}

void Gen::Service() {
  CheckOrientation();
  cursor_getpressed();
  flash.step();
}

void Gen::ScreenChanged() {
  auto& p = Platform::get();
  const int w = p.screen_width(), h = p.screen_height();
  RatioX = static_cast<float>(w) / NHR;
  RatioY = static_cast<float>(h) / NVR;
  HNVR = NVR * 0.5f;
  HNHR = NHR * 0.5f;
  landscape = w > h;
  RatioAS = static_cast<float>(landscape ? w / h : h / w);
  GUI_Matrix = Mat4::trs({0, 0, 0}, {0, 0, 0}, {RatioX, RatioY, 1});
}

bool Gen::CheckOrientation() {
  const auto o = static_cast<int32_t>(Platform::get().orientation());
  if (o == last) return false;
  last = o;
  ScreenChanged();
  Changed = true;
  return true;
}

void Gen::SetMUSVolume(int32_t val) {
  SettingsStore::get().set_int("MUSVolume", val);
  MUS_Volume = static_cast<float>(val) / 100.f;
}

void Gen::SetSFXVolume(int32_t val) {
  SettingsStore::get().set_int("SFXVolume", val);
  SFX_Volume = static_cast<float>(val) / 100.f;
}

// Rebuilds the press state from the first two touches and returns the held mask: bit 0 for touch
// 0, bit 1 for touch 1, so both held give 3. The pressed flags are cleared first, so they describe
// this reading alone.
int32_t Gen::cursor_getpressed() {
  presseddown = {false, false};
  pressedup = {false, false};
  const auto& touches = Input::touches();
  const float h = static_cast<float>(Platform::get().screen_height());
  for (int j = 0; j < 2; ++j) {
    const int bit = 1 << j;
    if (j >= static_cast<int>(touches.size())) {
      down &= ~bit;
      continue;
    }
    const Touch& t = touches[static_cast<size_t>(j)];
    cursor[j] = t.position;
    cursorInv[j] = {t.position.x, h - t.position.y};
    down |= bit;
    if (t.phase == TouchPhase::Began) {
      presseddown[j] = true;
    } else if (t.phase == TouchPhase::Ended) {
      pressedup[j] = true;
      // A lifted finger still updates its position but leaves the mask at once, so pressedup is
      // set while its bit is 0.
      down &= ~bit;
    }
  }
  return down;
}

void Gen::cursor_resetpressed() {
  presseddown = {false, false};
  pressedup = {true, true};
  down = 0;
}

bool Gen::cursor_debounce() {
  if (!debounce) return false;
  if (cursor_getpressed() != 0) return true;
  debounce = false;
  return false;
}

int32_t Gen::calc_pc(int32_t totspent, int32_t totwon) {
  // Also guards the division below. The result is in hundredths of a percent: 50 won from 200
  // spent gives 2500.
  if (totspent <= 0) return 0;
  return static_cast<int32_t>(static_cast<double>(totwon) / totspent * 10000.0);
}

void Gen::dataout_write(const std::string& message) {
  if (!DeveloperSwitches::InPrint) return;
  // The marker messages themselves are not written; text sent while no file is open is dropped.
  if (message.find("#START#") != std::string::npos) {
    sw = std::make_unique<std::ofstream>(Platform::get().data_dir() / "data.txt", std::ios::trunc);
    *sw << format("DATA OUTPUT on {0}", local_time_text("%d/%m/%Y %H:%M:%S")) << '\n'
        << kStars << "\n\n";
  } else if (message.find("#CLOSE#") != std::string::npos) {
    if (!sw) return;
    *sw << format("DATA ENDED on {0}", local_time_text("%d/%m/%Y %H:%M:%S")) << '\n'
        << kStars << "\n\n";
    sw.reset();
  } else if (sw) {
    *sw << message;
  }
}

void Gen::log_line(const std::string& line) {
  D::log("{0}", line);
}

void Gen::ScaleRect(Rect& r) {
  r.x *= RatioX;
  r.width *= RatioX;
  r.y *= RatioY;
  r.height *= RatioY;
}

void Gen::ScaleVector3(Vec3& v) {
  v.x *= RatioX;
  v.y *= RatioY;
  v.z *= RatioY;
}

Vec3 Gen::ScaleVector3(const Vec3& v) {
  return {v.x * RatioX, v.y * RatioY, v.z * RatioY};
}

Routine Gen::LerpColor(Color start, Color end, float time) {
  float t = 0;
  for (;;) {
    lerpcolor = Color::lerp(start, end, t);
    lerpcolor_active = true;
    co_await next_frame();
    t += Time::delta_time() / time;
    // With time 2 and half-second frames t runs 0, 0.25 up to 1, and 1.25 ends the loop, so the
    // end colour still gets its frame.
    if (t > 1) break;
  }
  lerpcolor_active = false;
}

void Gen::reset() {
  GenEnable = usingmouse = false;
  NVR = 768;
  NHR = 1024;
  HNVR = 334;
  HNHR = 512;
  RatioX = RatioY = RatioAS = 1;
  last = 0;
  landscape = LowPerformance = LowResoloution = IsIphone = false;
  cursor = cursorInv = {};
  down = 0;
  presseddown = pressedup = {};
  Changed = debounce = lerpcolor_active = flash.flashphase = false;
  SFX_Volume = MUS_Volume = 0;
  GUI_Matrix = Mat4{};
  lerpcolor = {0, 0, 0, 0};
  Flow = ZCAINIT;
  flash.flashtime = 0;
  sw.reset();
}

}  // namespace bv::game
