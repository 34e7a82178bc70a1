#pragma once
// SessionMeter: the cabinet's small display of the session (session.h): its net position as the
// meter's value and its time beside it, both brought up to date each frame the numbers change.
#include <cstdint>

#include "engine/core/entity.h"
#include "engine/widgets/label.h"
#include "src/cabinet/meter.h"

namespace bv::game {

class SessionMeter : public SingletonMeter<SessionMeter, Meter> {
 public:
  // Set in the scene: the time's label (the net is the meter's own SpriteDisplay).
  Weak<Label> TimeDisplay;

  void start() override;
  void update() override;
  void show_text(const std::string& text) override;

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 private:
  void refresh();
  int64_t shown_seconds_ = -1;
};

}  // namespace bv::game
