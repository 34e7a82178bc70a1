#pragma once
// Several changes of the secured store as one save: each change writes its entry at once and
// marks the change; the store is saved once when the StoreChange ends (or at commit()). The
// game record's entries join one, and so do the meters' (MeterChange), so a stake and the record
// of the game it starts reach the disc together or not at all.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/statics.h"

namespace bv::game {

class StoreChange {
 public:
  // Only for the fast auto-play simulator, whose store is a throwaway folder: changes are
  // not saved, and the entries written through SetInt are held in memory, until the run writes
  // them (WriteHeld, at its end and as it reports). A game saves every change.
  static inline bool DeferSaves = false;
  static void reset() {
    DeferSaves = false;
    held_.clear();
  }
  static inline const StaticReset registered_reset{&reset};

  // An int entry of the secured store (a meter's): written now, or held while saves are deferred.
  // `key` is a string that lives as long as the program (a meter's key()).
  static void SetInt(const char* key, int32_t value);
  // The entry as the store holds it, or as it will once the held entries are written.
  static int32_t GetInt(const char* key, int32_t default_value);
  static void WriteHeld();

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
  static inline std::vector<std::pair<const char*, int32_t>> held_;
};

}  // namespace bv::game
