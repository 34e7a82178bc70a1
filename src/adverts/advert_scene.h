#pragma once
// AdvertScene: the controller of "AdvertScene", the maker's other games on tiles, a contact
// button and the way back. One tile at a time wiggles to draw the eye; a pressed tile opens its
// store page, the contact button a mail to the support address. Only the configured links are
// ever opened, through the platform's URL opener.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "src/adverts/advert_settings.h"

namespace bv::game {

class AdvertScene : public Component {
 public:
  static constexpr std::string_view kMailBody = "I have a suggestion or problem.....";

  // Set in the scene: the tiles, in order; the tile buttons are named "Advert1" … "Advert5".
  std::vector<Weak<GameObject>> Adverts;
  std::array<std::string, AdvertSettings::kPromoLinks> urls_AND;
  std::vector<float> anarray;
  int wigglingAdvert = 0;

  void OnAdvertPressed(GameObject* button);
  void OnEmailPressed();
  void OnBackPressed();
  // Escaped as a form does, with "%20" for a space.
  static std::string MyEscapeURL(std::string_view url);
  // "mailto:" the support address with the subject and body of a player's message.
  static std::string SupportMail();
  // Opens `url` when it is one of the configured links (logged and refused otherwise).
  static bool OpenConfigured(const std::string& url);

  void start() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

 private:
  Routine Wiggle();
};

}  // namespace bv::game
