#pragma once
// MessageBanner: the scroll that unrolls across the screen with a short text ("Pick a box",
// "Won 400") while the features run. Interim: until the banner is built it shows nothing; an
// open only remembers the text, so the features can call it as they will.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace bv::game {

class MessageBanner : public Component {
 public:
  static inline MessageBanner* instance = nullptr;
  // The text of the last open; empty once closed.
  static inline std::string Text;

  Weak<GameObject> BannerObject;

  static void OpenScroll(const std::string& message) { Text = message; }
  static void CloseScroll() { Text.clear(); }

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset();
};

}  // namespace bv::game
