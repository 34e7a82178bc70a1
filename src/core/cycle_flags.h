#pragma once
// What the parts of the game and the flow machine tell each other without including each other:
// the parts below the base game (the cabinet, the extras, the features, the pots, the adverts)
// set and read these, and BaseGame keeps the game's own names for them as aliases.
#include <cstdint>
#include <vector>

#include "engine/core/statics.h"

namespace bv::game {

// Holds the flow machine while it lives: anything that takes time (a presentation routine, a
// pop-up) keeps one from its first step to its last, named by what it shows. Holds are counted,
// so two overlapping routines cannot release each other's hold; a routine ended early (its owner
// destroyed) releases its hold with its frame. A statics reset forgets every hold taken before.
class FlowHold {
 public:
  explicit FlowHold(const char* what = nullptr);
  ~FlowHold() { release(); }
  FlowHold(const FlowHold&) = delete;
  FlowHold& operator=(const FlowHold&) = delete;

  void release();
  bool held() const { return held_; }
  const char* what() const { return what_; }

 private:
  const char* what_;
  bool held_ = true;
  uint32_t generation_;
};

struct CycleFlags {
  // The bool view of the holds: true while any FlowHold lives.
  struct PauseView {
    operator bool() const { return !holds.empty(); }  // NOLINT: reads as the bool it stands for
  };

  static inline PauseView PauseFlow;
  // The live holds, oldest first.
  static inline std::vector<const FlowHold*> holds;
  static inline uint32_t generation = 0;
  // Set by the gamble when its last step has settled the stake.
  static inline bool GambleFinished = false;
  // Bet and Lines keep their choice: free games play at the stake they were won with.
  static inline bool StakeLocked = false;
  // A full-screen advert is showing: going to the background must not quit under it.
  static inline bool FSAdvertShowing = false;

  // What the newest named live hold shows (the console's "presenting"), or nullptr.
  static const char* Presenting();

  static void reset();
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
