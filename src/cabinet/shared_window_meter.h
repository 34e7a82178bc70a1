#pragma once
// A meter that shares its window with another (the bank and the win meter sit in one window):
// its own background, and the other's label and background, which BringToFront hides.
#include "engine/core/entity.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "src/cabinet/meter.h"

namespace bv::game {

template <class T>
class SharedWindowMeter : public SingletonMeter<T> {
 public:
  Weak<Label> AltSpriteDisplay;
  Weak<Sprite> BackgroundDisplay;
  Weak<Sprite> AltBackgroundDisplay;

  static void BringToFront() {
    T* m = SingletonMeter<T>::instance;
    if (!m) return;
    set_shown(m->BackgroundDisplay.get(), true);
    set_shown(m->SpriteDisplay.get(), true);
    set_shown(m->AltBackgroundDisplay.get(), false);
    set_shown(m->AltSpriteDisplay.get(), false);
  }

 private:
  static void set_shown(Component* widget, bool on) {
    if (widget) widget->set_enabled(on);
  }
};

}  // namespace bv::game
