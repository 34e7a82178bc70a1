#pragma once
// Several changes of the secured store as one save: each change writes its entry at once and
// marks the change; the store is saved once when the StoreChange ends (or at commit()). The
// game record's entries join one, and so do the meters' (MeterChange), so a stake and the record
// of the game it starts reach the disc together or not at all.
#include "engine/core/statics.h"

namespace bv::game {

class StoreChange {
 public:
  // Only for the fast auto-play simulator, whose store is a throwaway folder: changes are
  // written but not saved (the run saves once at its end).
  static inline bool DeferSaves = false;
  static inline const StaticReset registered_reset{[] { DeferSaves = false; }};

  StoreChange() = default;
  StoreChange(const StoreChange&) = delete;
  StoreChange& operator=(const StoreChange&) = delete;
  ~StoreChange() { commit(); }

  // An entry of the secured store was written: it is saved with the rest.
  void wrote_store() { dirty_ = true; }
  // Saves the store if anything changed since the last commit.
  void commit();

 private:
  bool dirty_ = false;
};

}  // namespace bv::game
