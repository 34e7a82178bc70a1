#pragma once
// CreditVal: the display of the value of one credit, which is always 1.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"

namespace bv::game {

class CreditVal : public Component {
 public:
  static inline CreditVal* instance = nullptr;
  int32_t Value = 1;
  Weak<Label> SpriteDisplay;

  static int32_t ValueGet() { return 1; }

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
