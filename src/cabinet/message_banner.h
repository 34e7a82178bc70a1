#pragma once
// MessageBanner: the scroll that unrolls sideways across the screen with a short text ("Pick a
// box", "Won 400") while the features run. Opening widens the scroll from StartWidth to EndWidth
// at Speed progress per second while the label stretches with it; closing runs it back and hides
// the banner. A new open or close takes over from one still running.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/sprite.h"
#include "src/record/meter_audit.h"

namespace bv::game {

class MessageBanner : public Component {
 public:
  static constexpr float kClosed = 0.01f;

  static inline MessageBanner* instance = nullptr;
  static inline float pc = kClosed;
  static inline Vec3 scale{1, 1, 1};

  // Set in the scene.
  Weak<GameObject> BannerObject;
  Weak<GameObject> LabelObject;
  Weak<Sprite> ScrollSprite;
  float StartWidth = 0;
  float EndWidth = 600;
  float Speed = 2;

  // On the singleton; logged and ignored without one.
  static void OpenScroll(const std::string& message);
  static void CloseScroll();
  // The text on the banner and whether it is showing, for the console.
  static std::string Text();
  static bool IsOpen();

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset();
  static inline const StaticReset registered_reset{&reset};
  // The meter audit's stop ("METER ERROR - PLAY STOPPED") opens on the banner.
  static inline const bool announces_audit_stop = (MeterAudit::announce_stop = &OpenScroll, true);

 private:
  void open(const std::string& message);
  void close();
  Routine Opening();
  Routine Closing();
  // The scroll's width and the label's stretch for the progress `pc`.
  void show_progress();
  void set_width(float width);
  void remember_label_scale();
  RoutineId running_ = 0;
};

}  // namespace bv::game
