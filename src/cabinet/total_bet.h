#pragma once
// TotalBet: the stake of one game, bet per line × the line choice's stake units (twenty lines,
// five more while the sixth reel is on). The flow compares it with the credit and takes it.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"

namespace bv::game {

class TotalBet : public Component {
 public:
  static inline TotalBet* instance = nullptr;
  int32_t Value = 0;
  Weak<Label> SpriteDisplay;

  // Computes, stores and shows the stake; returns it.
  static int32_t ValueUpdate();
  // Computes and stores the stake without touching the display.
  static int32_t ValueGet();

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
