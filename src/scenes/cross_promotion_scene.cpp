/*
 * Builds the scene that offers five other games, with a contact button and a way back. The tiles
 * and both buttons hold no logic of their own: each sends a named message to the one AdvertScene
 * controller, which is therefore created before them.
 */
#include "src/scenes/cross_promotion_scene.h"

#include <array>
#include <string>

#include "src/adverts/advert_scene.h"
#include "src/assets/art_names.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/shop_kit.h"

namespace bv::game {
namespace {

struct Tile {
  const char* title;
  int symbol;  // the symbol picture on the tile
  Color colour;
};
// The array takes its size from AdvertSettings::kPromoLinks, so a change there has to be matched
// here. The order sets both the tile's name and its place in scene.Adverts.
constexpr std::array<Tile, AdvertSettings::kPromoLinks> kTiles = {{
    {"GEM\nMINE", 12, {0.45f, 0.1f, 0.55f, 1}},
    {"LUCKY\nCHERRIES", 4, {0.7f, 0.1f, 0.15f, 1}},
    {"SEVENS\nHIGH", 0, {0.1f, 0.35f, 0.7f, 1}},
    {"WILD\nWHEEL", 10, {0.1f, 0.5f, 0.25f, 1}},
    {"GOLDEN\nPOTS", 13, {0.65f, 0.45f, 0.05f, 1}},
}};
constexpr Vec2 kTileSize{176, 260};
constexpr int kTileDepth = 10;

GameObject& build_tile(GameObject& root, GameObject& controller, size_t n) {
  const Tile& look = kTiles[n];
  // Tiles stand 200 apart from -400 to 400, so the third is in the middle. With its gold edge a
  // tile is 184 wide, which leaves gaps of 16.
  const Vec3 at{-400.f + 200.f * float(n), 40, 0};
  auto& tile = kit::node("Advert" + std::to_string(n + 1), &root, at);
  kit::panel(tile, kTileSize + Vec2{8, 8}, kTileDepth, shop_kit::kGold);
  kit::panel(kit::node("Face", &tile), kTileSize, kTileDepth + 1, look.colour);
  auto& picture = kit::node("Picture", &tile, {0, 40, 0});
  kit::art(picture, art::kSymbolsAtlas, art::symbol_sprite(look.symbol), kTileDepth + 2).size = {
      120, 120};
  kit::label(kit::node("Name", &tile, {0, -80, 0}), look.title, {160, 80}, 28, kTileDepth + 3);
  kit::pressable(tile, kTileSize);
  auto& press = tile.add_component<UIButtonEx>();
  press.Target = &controller;
  press.Method = "OnAdvertPressed";
  press.trigger = UIButtonEx::Trigger::OnClick;
  // All tiles send the same message, so the tile itself goes along as the parameter that tells the
  // controller which one was pressed.
  MethodParams sender;
  sender.SetValue(DataTypes::SceneObject, &tile);
  press.ParamVals = {sender};
  return tile;
}

}  // namespace

void build_cross_promotion_scene() {
  SceneArt::Register();
  auto& root = kit::node("UIRoot", nullptr);
  root.add_component<MyUIRoot>();
  kit::panel(kit::node("Background", &root), {1024, 768}, 0, {0.05f, 0.12f, 0.22f, 1});
  kit::label(kit::node("Title", &root, {0, 300, 0}), "MORE GAMES TO PLAY", {900, 70}, 56, 1,
             shop_kit::kGold);
  auto& controller = kit::node("AdvertScene", &root);
  auto& scene = controller.add_component<AdvertScene>();
  // Adverts[0] is "Advert1": the index is always one less than the number in the name.
  for (size_t n = 0; n < kTiles.size(); ++n)
    scene.Adverts.emplace_back(&build_tile(root, controller, n));
  shop_kit::button("ContactButton", root, {-200, -280, 0}, "CONTACT US", shop_kit::kBlue,
                   controller, "OnEmailPressed");
  shop_kit::button("BackButton", root, {200, -280, 0}, "BACK TO\nTHE GAME", shop_kit::kRed,
                   controller, "OnBackPressed");
}

}  // namespace bv::game
