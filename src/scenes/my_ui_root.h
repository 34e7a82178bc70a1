#pragma once
// MyUIRoot: sits on the root object of a scene's interface and, every frame, scales it so that
// the 1024 × 768 layout below it fills the whole screen: the full height always, stretched
// sideways when the screen is wider or narrower than 4:3. One layout unit in depth is one
// pixel's worth. Also keeps the list of live roots, for messages to every interface at once.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/statics.h"

namespace bv::game {

class MyUIRoot : public Component {
 public:
  static inline std::vector<MyUIRoot*> mRoots;

  Transform* mTrans = nullptr;
  bool automatic = true;
  int manualHeight = 800;
  int minimumHeight = 320;
  int maximumHeight = 1080;

  int activeHeight() const;
  float pixelSizeAdjustment() const;
  static const std::vector<MyUIRoot*>& list() { return mRoots; }
  // Sends the message to every live root and all its children; no receiver is needed.
  static void Broadcast(std::string_view funcName);
  // As above with a parameter; a null one is refused with an error and nothing is sent.
  static void Broadcast(std::string_view funcName, const MessageArg& param);

  // Fits when it wakes as well, so a scene's first frame is laid out.
  void awake() override;
  void start() override { manualHeight = 768; }
  static constexpr bool kOnlyShows = true;
  void update() override { Fit(); }
  void on_destroy() override;
  void Fit();

  static void reset() { mRoots.clear(); }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game
