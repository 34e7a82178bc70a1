#pragma once
// StoreNotices: the secured store's news on the banner. A start that restored the saved game from
// a backup or the meters from their plain copies says so for a few seconds. A save that wrote
// nothing would let a restart undo whatever the game did since, so while saves fail no stake is
// taken, Start is dark and the banner says why (an alert too when it starts); the save is tried
// again every second (or at once on the alert's Try Again) and play goes on once it works.
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace bv::game {

class StoreNotices {
 public:
  static constexpr double kSaveRetrySeconds = 1, kRestoreNoteSeconds = 5;
  static constexpr const char* kSaveFailedText = "CANNOT SAVE - PLAY STOPPED";
  static constexpr const char* kSaveFailedTitle = "Cannot save";
  static constexpr const char* kSaveFailedAlert =
      "The game cannot be saved, so no stake is taken: a restart would lose what you play. "
      "Play goes on as soon as saving works again.";

  enum class Saving { Works, WorksAgain, Stopped };

  bool SaveStopped = false;
  double NextSaveTry = 0;

  Routine ShowRestoreNotes();
  // Whether a stake may be taken, the failing save retried meanwhile. On the turn to Stopped the
  // alert starts as a routine of `owner`; on WorksAgain the caller relights its panel.
  Saving SavingWorks(Component& owner);

 private:
  Routine SaveFailedAlert();
};

}  // namespace bv::game
