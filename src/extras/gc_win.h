#pragma once
// GCWin: the panel that shows a multiplied line-1 win — the line win, the multiplier and the
// multiplied win — with a chime. Normally hidden; GCMultiplier::DoGCWonAnim shows it.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/label.h"

namespace bv::game {

class GCWin : public Component {
 public:
  Weak<Label> BaseWin;
  Weak<Label> MultWin;
  Weak<Label> FinalWin;
  ClipRef Chime;

  // Shows the panel with the three numbers.
  void Show(int32_t basewin, int32_t multwin, int32_t finalwin);
  void Hide();
};

}  // namespace bv::game
