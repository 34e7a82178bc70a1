#pragma once
// The start-up object: created once per process and kept across scene loads. It sets the frame
// rate and the secured store's key, checks for an operating-system change, signs the player in
// for the welcome text, and 1.5 s after it started initialises Gen and loads "GameScene" in the
// background. From then on it drives Gen::Service every frame; Gen::LateService runs from the
// very first frame. It also decides what pausing the application does. The day's free credit is
// worked out by the adverts' start-up component beside it on the same object.
#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace bv::game {

class First : public Component {
 public:
  static inline First* instance = nullptr;
  static constexpr bool FreeVersion = true;
  static inline std::string ProductNameP = "Brightvault";
  static inline std::string ProductName;
  static inline float Version = 1.4f;
  static inline std::string WelcomeText;
  static inline bool RestoreValues = false;

  double nexttimel = 0;
  bool done = false;

  static void SetKey();
  // The first-run gift is given once per device: besides "FirstRun" in the secured store it is
  // recorded as "FirstRunGift" in the engine's settings store, which losing the secured store's
  // files does not reset.
  static bool FirstRunGiftRecorded();
  static void RecordFirstRunGift();

  void start() override;
  void update() override;
  void late_update() override;
  void on_destroy() override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;

  static void reset();
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
