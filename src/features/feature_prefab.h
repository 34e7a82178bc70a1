#pragma once
// What the three bonus features share: the messages the feature select sends them ("InitFeature"
// with the number of feature symbols, then "Play"), the wait for "Play", the payment of a win
// times the bet per line into the win meter under a "Won N" banner, and the end that hands the
// cycle back (flags cleared, music off, the base-game buttons).
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "engine/core/routine.h"
#include "src/cabinet/panel_types.h"

namespace bv::game {

class FeaturePreFab : public Component {
 public:
  int32_t oak = 3;
  bool Playing = false;
  // What the console shows of the feature's progress: "waiting" for Play, then the feature's own
  // steps, "paying" and "ended".
  const char* phase = "waiting";

  // `numfeatsyms` when it lies in 3 to 5, else 3; the feature makes itself ready and starts its
  // routine, which waits for Play.
  void InitFeature(int numfeatsyms);
  void Play() { Playing = true; }
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

  // Seconds of waiting that fast auto-play skips: `co_await pause(0.5)`.
  static Routine pause(double seconds);
  // A press of `button` since its flag was last cleared; the flag is cleared by reading it.
  static bool take_press(Button button);
  static void clear_press(Button button);

 protected:
  // The feature's own part of InitFeature (its statistics, its board), before its routine starts.
  virtual void prepare() {}
  virtual Routine PlayFeature() = 0;
  // Until Play has arrived, one frame at a time.
  Routine WaitForPlay();
  // Total x the bet per line into the win meter, under the banner "Won " and the amount.
  Routine PayWin(int32_t total);
  // The feature has paid: the cycle goes on once the feature select sees it.
  void EndFeature();
};

}  // namespace bv::game
