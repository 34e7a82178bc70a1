#pragma once
// ShopGUI: the controller of "ShopScene", where a player gets credit back. It shows the credit,
// offers the free-credit wheel while today's allowance lasts and an interstitial advert is
// loaded (otherwise the more-tomorrow sign), a rewarded advert to watch whenever one is loaded,
// and the way back to the game. The offers follow the adverts as they load.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"

namespace bv::game {

class AdvertGame;

class ShopGUI : public Component {
 public:
  static inline ShopGUI* instance = nullptr;

  // Set in the scene. The credit label carries the scene's Credit meter.
  Weak<Label> CreditLabel;
  Weak<GameObject> FreeCreditButton, MoreTomorrowButton, SpinButton, BackButton;
  Weak<GameObject> WatchAdvertButton, PleaseWaitPanel;
  Weak<GameObject> AdvertWheelPanel;
  Weak<AdvertGame> Wheel;
  std::vector<Weak<GameObject>> OtherButtons;  // disabled while the wheel plays
  ClipRef SFX_Buy;

  // Raises the credit (stored and saved at once), shows it, plays the credit sound.
  static void AddCredit(int32_t add);

  void SetGetFreeCreditButton();
  void OnPressDownload();
  void ReEnableShopGUI();
  void BackPressed();
  void OnPlayAdvert();
  bool wheel_playing() const { return wheel_playing_; }

  void start() override;
  void update() override;
  void on_destroy() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 private:
  // Which of the free-credit button and the more-tomorrow sign is offered now.
  static bool spin_offered();
  void show_watch_button();
  void enable_other_buttons(bool on);

  bool wheel_playing_ = false;
  bool offered_spin_ = false;
};

}  // namespace bv::game
