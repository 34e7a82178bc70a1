#include "src/adverts/advert.h"

#include "engine/core/world.h"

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
  World::load_scene_async("AdvertScene");
}

bool Advert::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

}  // namespace bv::game
