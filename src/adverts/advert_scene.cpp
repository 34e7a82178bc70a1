/*
 * Runs the scene that promotes other games: a routine wiggles the tiles in turn, while button
 * messages open a link, start a mail or go back to the game. start copies the configured links
 * into urls_AND, and a tile's name selects one of them. Tile links and the support mail both pass
 * through OpenConfigured, which checks them against the current settings before the platform sees
 * them.
 */
#include "src/adverts/advert_scene.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/text/text_encoding.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/core/first.h"
#include "src/core/scene_names.h"

namespace bv::game {
namespace {

// A swing that dies away, one angle a frame.
constexpr float kWiggle[] = {0, 4, 6, 8, 9, 9, 9, 7, 5, 3, 1, -1, -3, -4, -5, -6, -5, -4, -2, 0, 0,
                             2, 4, 5, 6, 6, 6, 5, 4, 2, 1, 0, -1, -2, -3, -3, -3, -2, -1, 0,  0, 2,
                             3, 4, 4, 4, 4, 3, 2, 2, 1, 0, 0, -1, -1, -1, -1, -1, 0,  0,  0};
constexpr size_t kTileDigit = 6;  // "Advert1": the seventh character

const MethodTable<AdvertScene> kMethods{
    {"OnAdvertPressed", &AdvertScene::OnAdvertPressed},
    {"OnEmailPressed", &AdvertScene::OnEmailPressed},
    {"OnBackPressed", &AdvertScene::OnBackPressed},
};

}  // namespace

void AdvertScene::start() {
  anarray.assign(std::begin(kWiggle), std::end(kWiggle));
  urls_AND = AdvertSettings::PromoLinks;
  Sounds::StopMUS();
  wigglingAdvert = 0;
  start_routine(Wiggle());
}

Routine AdvertScene::Wiggle() {
  co_await seconds(1);
  while (!Adverts.empty()) {
    for (float angle : anarray) {
      // A missing tile still uses up its frames, so the rhythm of the others does not change. The
      // last angle is 0, which leaves a tile upright.
      if (auto* tile = Adverts[size_t(wigglingAdvert)].get())
        tile->transform.local_euler = {0, 0, angle};
      co_await next_frame();
    }
    co_await seconds(2);
    wigglingAdvert = (wigglingAdvert + 1) % static_cast<int>(Adverts.size());
  }
}

void AdvertScene::OnAdvertPressed(GameObject* button) {
  const std::string name = button ? button->name : "";
  // "Advert3" gives '3' and so urls_AND[2]. A missing button or a name under seven characters
  // gives '\0', which the range check rejects.
  const char digit = name.size() > kTileDigit ? name[kTileDigit] : '\0';
  if (digit < '1' || digit > '5') return;
  OpenConfigured(urls_AND[size_t(digit - '1')]);
}

void AdvertScene::OnEmailPressed() {
  OpenConfigured(SupportMail());
}

void AdvertScene::OnBackPressed() {
  change_scene(kGameSceneName, SceneLoad::in_background);
}

std::string AdvertScene::MyEscapeURL(std::string_view url) {
  return text::percent_encode(url);
}

// OpenConfigured builds this text again and compares it, so the same settings must give the same
// result each time.
std::string AdvertScene::SupportMail() {
  return "mailto:" + AdvertSettings::SupportEmail +
         "?subject=" + MyEscapeURL(First::ProductName + " Android") +
         "&body=" + MyEscapeURL(kMailBody);
}

bool AdvertScene::OpenConfigured(const std::string& url) {
  const auto& links = AdvertSettings::PromoLinks;
  // The empty test is needed because an unset link is an empty entry in PromoLinks and would
  // match. Likewise, without an address SupportMail still returns a "mailto:" text that would
  // equal itself.
  const bool configured =
      !url.empty() && (std::find(links.begin(), links.end(), url) != links.end() ||
                       (!AdvertSettings::SupportEmail.empty() && url == SupportMail()));
  if (!configured) {
    D::warn("AdvertScene: {0} is not one of the configured links; not opened", url);
    return false;
  }
  Platform::get().open_url(url);
  return true;
}

bool AdvertScene::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool AdvertScene::answers(std::string_view name) const {
  return kMethods.has(name);
}

}  // namespace bv::game
