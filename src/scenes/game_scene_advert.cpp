/*
 * Makes the advert button under its own node and keeps it in the Advert component; a press sends
 * "OnPress" back to that same node.
 */
#include "src/scenes/game_scene_advert.h"

#include "src/adverts/advert.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/shop_kit.h"

namespace bv::game {

void build_advert_button(GameObject& root) {
  auto& object = kit::node("Advert", &root);
  auto& advert = object.add_component<Advert>();
  advert.Button = &shop_kit::button("AdvertButton", object, glass::lower(915, 430), "MORE GAMES",
                                    shop_kit::kBlue, object, "OnPress", {104, 40});
}

}  // namespace bv::game
