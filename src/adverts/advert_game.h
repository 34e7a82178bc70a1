#pragma once
// AdvertGame: the shop's free-credit wheel of eight prize areas, each lit by two of 16 segment
// lights, with 25 chasing bulbs round its rim. The stop is drawn before the spin; the wheel runs
// fast, slows down and stops there. A credit area pays its credits (and takes them off today's
// allowance "FreeAdvertCredits"); an advert area shows a rewarded advert, which pays through the
// advert manager, or opens the cross-promotion scene when none is loaded.
#include <array>
#include <cstdint>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/widgets/tweens.h"
#include "src/cabinet/wheel.h"
#include "src/core/control.h"

namespace bv::game {

class ShopGUI;

class AdvertGame : public Component {
 public:
  static constexpr int MAXBULBS = WheelMechanism::kBulbs;
  static constexpr int NUM_TOPGAME_PRIZES = WheelMechanism::kLights;
  static constexpr int32_t AG_ADVERT = 0x01000000;
  static constexpr int32_t AG_FREECOINS = 0x00FFFFFF;
  static constexpr float DEG1 = std::numbers::pi_v<float> / 180;

  enum WheelState : int32_t {
    IN_IDLE = 0,
    IN_WAITSTART = 1,
    IN_RUN = 2,
    IN_RUNNING = 3,
    IN_END = 4,
    IN_DONE = 5
  };

  struct Whatswhere_Struct {
    int32_t What;
    int32_t FFrame, TFrame;
    int32_t Seg1, Seg2;
  };
  static const std::array<Whatswhere_Struct, 8> WhatsWhere_table;
  static const std::array<TABLEDEC_TAB, 8> StopWhere_table;
  // The shop's wheel measures the distance to its stop from the middle of an area and slows
  // by 80 degrees per second each second before its ramp-down.
  static constexpr WheelFeel kFeel{22.5f, 80};

  // Set in the scene.
  ClipRef SFX_WheelWait, SFX_WheelSpin, SFX_Stopped;
  Weak<GameObject> SpinButton;
  Weak<TweenPosition> AdvertGameTween;
  Weak<ShopGUI> ShopGUIObject;

  // The one wheel mechanism (src/cabinet/wheel.h), under this wheel's own names.
  WheelMechanism wheel{kFeel};
  int32_t& BulbMask = wheel.bulb_mask;
  int32_t& BulbWrap = wheel.bulb_wrap;
  float& BulbSpeed = wheel.bulb_speed;
  double& nexttime = wheel.next_time;
  float& WheelIndex = wheel.angle;
  float& speed = wheel.speed;
  int32_t& ChosenStop = wheel.stop;
  bool& RampDown = wheel.ramp_down;
  WheelState state = IN_IDLE;
  int32_t ChosenIdx = 0;
  int32_t lasttableidx = 0;

  // The row of WhatsWhere_table whose area holds `angle` (whole degrees), or -1 in a gap.
  static int32_t AreaAt(int32_t angle);
  // A stop drawn uniformly inside row `row`'s area.
  static int32_t DrawStop(int32_t row);

  void PlayAdvertGame();
  void OnPressSpin();
  // Shows a rewarded advert, or opens the cross-promotion scene; the seconds to wait.
  double ShowAdvert();
  void DestroyAdvertGame();

  void start() override;
  void update() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

 private:
  void light_area();
  Routine PayPrize();
};

}  // namespace bv::game
