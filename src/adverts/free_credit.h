#pragma once
// FreeCredit: the pop-up that pays the free credit when the game scene starts (the day's waiting
// free credit, or on the very first run the welcome gift in its place). It holds the game cycle
// from its awake until it closes, chimes and pays when it starts, and closes when its animation
// ends. It pays through GrantFreeCredit (src/cabinet/free_credit_grant.h): the credit and the
// marks that it has been given in one save, so a quit before the pop-up has paid leaves it all
// waiting for the next start.
#include <cstdint>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/message.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tween.h"
#include "src/core/cycle_flags.h"

namespace bv::game {

class FreeCredit : public Component {
 public:
  static constexpr const char* kPrefab = "FreeCredit";
  static constexpr int32_t kFirstRunGift = 1000;

  // Set in the prefab: the amount's label, the chime, and the animation played when it opens.
  Weak<Label> ValueLabel;
  ClipRef Chime;
  Weak<Tween> Anim;
  double ShowSeconds = 1.5;  // from opening to closing
  int32_t Value = 0;

  // At the start of the game scene: opens the pop-up when there is anything to give.
  static void Give();

  void SetValue(int value);
  void DoneAnim();

  void awake() override { hold_.emplace("free_credit"); }
  void start() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

 private:
  Routine Close();
  std::optional<FlowHold> hold_;
};

}  // namespace bv::game
