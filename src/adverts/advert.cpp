/*
 * Blinks the advert button by two methods that schedule each other by name through invoke, and
 * opens the advert scene on a press.
 */
#include "src/adverts/advert.h"

#include "src/core/scene_names.h"

namespace bv::game {
namespace {

const MethodTable<Advert> kMethods{
    {"EnableAdvert", &Advert::EnableAdvert},
    {"DisableAdvert", &Advert::DisableAdvert},
    {"OnPress", &Advert::OnPress},
};

}  // namespace

void Advert::start() {
  set_active(Button, false);
  // Counting from here, the button shows from 30 to 60 s, hides until 120 s and shows again until
  // 150 s.
  invoke("EnableAdvert", kHiddenFirst);
}

void Advert::EnableAdvert() {
  set_active(Button, true);
  invoke("DisableAdvert", kShown);
}

void Advert::DisableAdvert() {
  set_active(Button, false);
  invoke("EnableAdvert", kHidden);
}

void Advert::OnPress() {
  change_scene(kAdvertSceneName, SceneLoad::in_background);
}

bool Advert::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool Advert::answers(std::string_view name) const {
  return kMethods.has(name);
}

}  // namespace bv::game
