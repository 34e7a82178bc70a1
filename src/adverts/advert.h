#pragma once
// Advert: the small advert button of the game scene. Hidden for the first 30 s, then shown for
// 30 s out of every 90; pressing it opens the cross-promotion scene.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/message.h"

namespace bv::game {

class Advert : public Component {
 public:
  static constexpr double kHiddenFirst = 30, kShown = 30, kHidden = 60;

  Weak<GameObject> Button;  // set in the scene

  void EnableAdvert();
  void DisableAdvert();
  void OnPress();

  void start() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;
};

}  // namespace bv::game
