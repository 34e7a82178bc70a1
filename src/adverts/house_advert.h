#pragma once
// HouseAdvert: the full-screen advert the local advertising service shows, made of the game's
// own art (the "HouseAdvert" prefab; a bare one without art when none is registered). It runs
// for `Seconds`, counting down, then offers its close button "AdvertClose"; closing it ends the
// advert. A blocker under it swallows every press meant for the scene below.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/widgets/label.h"

namespace bv::game {

class HouseAdvert : public Component {
 public:
  static constexpr const char* kPrefab = "HouseAdvert";
  static constexpr const char* kCloseButton = "AdvertClose";

  double Seconds = 5;
  Weak<GameObject> CloseButton;
  Weak<Label> CountdownLabel;
  // The advert has run its time (a rewarded advert's reward is earned then); the player closed it.
  std::function<void()> on_watched;
  std::function<void()> on_closed;

  // The prefab when there is one, else the bare advert; kept across scene loads until closed.
  static HouseAdvert& Show(double seconds);

  void start() override;
  void Close();

 private:
  Routine Run();
  bool closed_ = false;
};

}  // namespace bv::game
