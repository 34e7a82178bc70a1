#pragma once
// What the rest of the game needs to know of the advert manager while it is being built: whether
// a full-screen advert is showing (the application must not quit under it) and the start-up
// bookkeeping of the daily free credit. Waiting for the adverts-and-free-credit work; until then
// no advert ever shows and no free credit is granted at start-up.
#include "engine/core/component.h"
#include "src/core/cycle_flags.h"

namespace bv::game {

struct AdvertState {
  static inline bool& FSAdvertShowing = CycleFlags::FSAdvertShowing;
};

// Sits beside First on the start-up object and works out the day's free credit once First has
// set the store's key.
class FreeCreditStart : public Component {
 public:
  static void FreeCreditInit() {}
  void start() override { FreeCreditInit(); }
};

}  // namespace bv::game
