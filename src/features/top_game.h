#pragma once
// TopGame: the top-game wheel. Three, four or five top-game symbols on consecutive reels from
// the left start it (the flow asks GotFeature() in DOFEATURE1): the glass slides up to the lit
// wheel of 16 segments, the player presses Spin, and the wheel spins, slows and stops on a
// segment chosen before the spin. Twelve segments award free games (the numbers depend on how
// many symbols started it); the four pot segments are reached only when the pot server has
// granted this player a pot, which is then paid into the bank. Between top games the wheel
// turns slowly with its bulbs chasing. The turning, the bulbs and the slow-down are the
// cabinet's WheelMechanism; the tables are in top_game_tables.h.
#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "src/cabinet/wheel.h"
#include "src/core/feature_statistics.h"
#include "src/features/reel_window.h"
#include "src/rules/top_game_tables.h"

namespace bv::game {

class TopGame : public Component {
 public:
  enum WheelState : int32_t {
    IN_IDLE = 0,
    IN_WAITSTART = 1,
    IN_RUN = 2,
    IN_RUNNING = 3,
    IN_END = 4
  };
  using FeatureStats = FeatureStatistics::ByLength;

  static constexpr int MAXBULBS = WheelMechanism::kBulbs;
  // The pot celebration lasts this long before the glass slides down.
  static constexpr double kPotWinSeconds = 5.1;

  // The game in progress keeps the draw of the wheel (segment, stop angle, granted pot or -1,
  // its value) from the moment Spin is pressed; paying the award moves the game on to the
  // feature check in the same save, so a resumed game neither draws again nor pays twice.
  static constexpr const char* kDrawStep = "top_game";

  static inline TopGame* instance = nullptr;
  // The developer statistics, kept with the features' (reset with them).
  static inline int32_t& auto_TopGames = FeatureStatistics::auto_TopGames;
  static inline FeatureStats& auto_TopGameH = FeatureStatistics::auto_TopGameH;
  static inline FeatureStats& auto_TopGameW = FeatureStatistics::auto_TopGameW;
  static inline FeatureStats& auto_TopGameA = FeatureStatistics::auto_TopGameA;
  // Free games won on the wheel since the statistics were reset.
  static inline int64_t auto_TopGameFreeGames = 0;

  // Set in the scene.
  Weak<GameObject> Wheel;  // turns; its child "Disc" shows the face
  std::array<std::string, 3> WheelMaterials{"Wheel_3oak", "Wheel_4oak", "Wheel_5oak"};
  ClipRef SFX_WheelWait, SFX_WheelSpin, SFX_Stopped, SFX_Chink, SFX_Trill, SFX_TopGameSymbols,
      SFX_PayPotTune, SFX_Till;

  // The mechanism, under the game's names for its fields.
  WheelMechanism wheel;
  int32_t& BulbMask = wheel.bulb_mask;
  int32_t& BulbWrap = wheel.bulb_wrap;
  float& BulbSpeed = wheel.bulb_speed;
  double& nexttime = wheel.next_time;
  float& WheelIndex = wheel.angle;
  float& speed = wheel.speed;
  int32_t& ChosenStop = wheel.stop;
  int32_t& RunDistance = wheel.run_distance;
  int32_t& SymPos = wheel.sym_pos;
  int32_t& EndPos = wheel.end_pos;
  bool& RampDown = wheel.ramp_down;

  WheelState state = IN_IDLE;
  std::array<int32_t, TOPGAMEREELS_COUNT> TopGameFound{-1, -1, -1, -1, -1};
  int32_t ChosenIdx = 0;
  int32_t lastseg = 0;
  int32_t oak = 3;
  bool PayPotAnimDone = false;
  // The granted pot's shown value when the wheel was spun to it: what the bank receives.
  int32_t PotValue = 0;

  // True when no top game was triggered (the flow goes on in the same frame); false when the
  // top game has started, holding the flow from its first step until it is over.
  static bool GotFeature(const ReelWindow& window);

  Routine PlayTopGame(ReelWindow window);
  Routine WheelTrill();
  Routine PayPotAnim(int32_t pot);
  void TopGame_InitWaitStart();
  void TopGame_SpinTo();
  void DecideWin();
  void WheelRotateAndFlash();
  bool WheelChangeSpeed();
  void BulbsAllOff() { wheel.bulbs_all_off(); }
  void BulbsPattern(int32_t mask) { wheel.bulbs_pattern(mask); }

  // The segment chosen for this spin, on the face of this top game.
  const Whatswhere_Struct& chosen() const { return wheel_face(oak)[size_t(ChosenIdx)]; }
  static const char* state_name(WheelState s);

  void start() override;
  void update() override;
  void on_destroy() override { release_singleton(instance, this); }

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  void show_face();
  void spin_button_off();
};

}  // namespace bv::game
