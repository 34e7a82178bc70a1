#pragma once
// RateThis: the prompt that asks a returning player to rate the game. It shows when its scene
// starts once more than five runs have been counted (BumpRunCount, once per launch) and the
// player has neither agreed nor declined for good; "Later" starts the count again. Its keys
// ("RunCount", "Rated", "NeverRate") live in the plain settings store.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"

namespace bv::game {

class RateThis : public Component {
 public:
  static constexpr const char* HeadingText = "Enjoying Brightvault?";
  static constexpr const char* BodyText =
      "If so please rate this game with 5 stars on the App Store so we can keep the updates "
      "coming.";
  // More counted runs than this bring the prompt.
  static constexpr int kRunsBeforePrompt = 5;

  static inline bool RateThisShowing = false;

  Weak<GameObject> DialogBox;  // set in the scene

  void ShowRateThis();
  void HideRateThis();
  static void BumpRunCount();
  static bool isRateThisShowing() { return RateThisShowing; }
  void OnRateThisYes();
  void OnRateThisNo();
  void OnRateThisLater();

  void start() override;

  static void reset() { RateThisShowing = false; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
