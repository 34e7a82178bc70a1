/*
 * Builds the shop as one object tree and wires it to two controllers: ShopGUI on its own object,
 * and AdvertGame on the wheel's panel. Buttons send method names to the object holding the
 * controller, and the controllers get pointers to the parts they show, hide or move. The art is
 * registered first because sprites take their size from it. The wheel's panel is built last and
 * handed the ShopGUI, so each controller can reach the other.
 */
#include "src/scenes/shop_scene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/widgets/tweens.h"
#include "src/adverts/advert_game.h"
#include "src/adverts/shop_gui.h"
#include "src/assets/advert_wheel_art.h"
#include "src/assets/art_names.h"
#include "src/cabinet/credit.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/shop_kit.h"

namespace bv::game {
namespace {

// Draw order within the wheel, from the face up to the pointer; the poster's depths of 2 and 3 lie
// below all of these.
constexpr int kWheelDepth = 10, kLightDepth = 11, kBulbDepth = 12, kPointerDepth = 14;
constexpr float kBulbRing = kAdvertWheelRadius + 24.f;
constexpr float kLightRing = kAdvertWheelRadius - 28.f;
constexpr float kLightSpread = 12;  // degrees either side of an area's middle
constexpr Vec3 kWheelPlace{-190, -20, 0};
constexpr Vec3 kWheelAway{-1000, -20, 0};
constexpr Vec3 kColumn{330, 0, 0};

// Zero degrees is the top of the ring. At 90 the sine is 1, so the point is {-radius, 0}, the left
// side.
Vec3 on_ring(float radius, float degrees_anticlockwise) {
  const float a = degrees_anticlockwise * std::numbers::pi_v<float> / 180;
  return {-radius * std::sin(a), radius * std::cos(a), 0};
}

// The areas' lights ride on the wheel: Seg1 just clockwise of the area's middle, Seg2 just
// anticlockwise of it.
void build_segment_lights(GameObject& wheel) {
  // The rows of the table and of kAdvertAreaCentre must be in the same order. An area centred at
  // 90 degrees gets Seg1 at 78 and Seg2 at 102. The light's number goes into the object's name.
  for (size_t row = 0; row < AdvertGame::WhatsWhere_table.size(); ++row) {
    const auto& area = AdvertGame::WhatsWhere_table[row];
    const float mid = kAdvertAreaCentre[row];
    for (auto [light, angle] :
         {std::pair{area.Seg1, mid - kLightSpread}, std::pair{area.Seg2, mid + kLightSpread}}) {
      auto& object =
          kit::node("Spotlight" + std::to_string(light), &wheel, on_ring(kLightRing, angle));
      kit::art(object, art::kCabinetAtlas, "SegmentLight", kLightDepth).size = {40, 40};
    }
  }
}

// Bulbs hang on the panel, not the wheel, so they stay put while the wheel turns. Names count from
// 1: Sphere.1 is at the top, and with 25 bulbs Sphere.2 is 14.4 degrees clockwise of it.
void build_bulbs(GameObject& panel) {
  for (int i = 0; i < WheelMechanism::kBulbs; ++i) {
    const float angle = -360.f * float(i) / WheelMechanism::kBulbs;  // clockwise from the top
    auto& bulb = kit::node("Sphere." + std::to_string(i + 1), &panel, on_ring(kBulbRing, angle));
    kit::art(bulb, art::kCabinetAtlas, "BulbOff", kBulbDepth);
    auto& glow = kit::node("bulb1", &bulb);
    // The glow is the lit picture, enlarged and faint, one depth behind its bulb so that it shows
    // as a halo around it.
    auto& halo = kit::art(glow, art::kCabinetAtlas, "BulbOn", kBulbDepth - 1);
    halo.size = halo.size * 1.8f;
    halo.alpha = 0.35f;
  }
}

void build_wheel_panel(GameObject& root, ShopGUI& gui) {
  auto& panel = kit::node("AdvertWheelPanel", &root, kWheelPlace);
  auto& wheel = kit::node("AdvertWheel", &panel);
  kit::art(wheel, art::kWheelAtlas, "AdvertWheel", kWheelDepth);
  build_segment_lights(wheel);
  build_bulbs(panel);
  auto& pointer = kit::node("WheelPointer", &panel, {0, kAdvertWheelRadius + 4.f, 0});
  kit::art(pointer, art::kCabinetAtlas, "WheelPointer", kPointerDepth);
  // The button is the panel's child and slides with it, so the panel's place is subtracted: {520,
  // 80} inside the panel is {330, 60} on the root, exactly where the free-credit button stands.
  // Its target is the panel because AdvertGame is added there.
  auto& spin = shop_kit::button("SpinButton", panel, kColumn - kWheelPlace + Vec3{0, 60, 0}, "SPIN",
                                shop_kit::kGreen, panel, "OnPressSpin");

  auto& game = panel.add_component<AdvertGame>();
  game.wheel.Wheel = &wheel;
  game.SpinButton = &spin;
  game.ShopGUIObject = &gui;
  // Slides the panel in from x -1000 to its place at -190 in half a second, slowing towards the
  // end.
  auto& slide = panel.add_component<TweenPosition>(kWheelAway, kWheelPlace, 0.5f);
  slide.easing = Tween::Easing::EaseOut;
  game.AdvertGameTween = &slide;
  game.SFX_WheelWait = game_scene_clip("SFX_WheelWait");
  game.SFX_WheelSpin = game_scene_clip("SFX_WheelSpin");
  game.SFX_Stopped = game_scene_clip("SFX_Stopped");
  gui.AdvertWheelPanel = &panel;
  gui.Wheel = &game;
  gui.SpinButton = &spin;
}

// What the left side shows while the wheel is away.
void build_poster(GameObject& root) {
  // Same place as the wheel's panel but at lower depths, so the wheel covers it once it has slid
  // in.
  auto& poster = kit::node("ShopPoster", &root, kWheelPlace);
  kit::art(poster, art::kWheelAtlas, "AdvertWheel", 2).alpha = 0.25f;
  kit::label(kit::node("PosterText", &poster), "FREE SPINS\nEVERY DAY", {420, 140}, 56, 3,
             shop_kit::kGold);
}

}  // namespace

void build_shop_scene() {
  SceneArt::Register();
  auto& root = kit::node("UIRoot", nullptr);
  root.add_component<MyUIRoot>();
  kit::panel(kit::node("Background", &root), {1024, 768}, 0, {0.08f, 0.05f, 0.2f, 1});
  kit::label(kit::node("Title", &root, {0, 335, 0}), "FREE CREDIT", {900, 70}, 60, 1,
             shop_kit::kGold);

  // Created before the buttons, since they name this object as their target and are stored in its
  // fields.
  auto& shop = kit::node("ShopGUI", &root);
  auto& gui = shop.add_component<ShopGUI>();
  kit::label(kit::node("CreditTitle", &root, kColumn + Vec3{0, 255, 0}), "CREDIT", {260, 34}, 28,
             1);
  auto& credit = kit::node("Credit", &root, kColumn + Vec3{0, 205, 0});
  kit::panel(credit, {260, 64}, 1, {0, 0, 0, 0.6f});
  auto& label = kit::label(credit, "", {250, 60}, 48, 2, shop_kit::kGold);
  // Credit and ShopGUI share this one label, which starts out empty.
  credit.add_component<Credit>().SpriteDisplay = &label;
  gui.CreditLabel = &label;
  gui.SFX_Buy = game_scene_clip("SFX_Buy");

  build_poster(root);
  gui.FreeCreditButton =
      &shop_kit::button("FreeCreditButton", root, kColumn + Vec3{0, 60, 0}, "SPIN THE\nFREE WHEEL",
                        shop_kit::kGreen, shop, "OnPressDownload");
  // Takes the same spot as the free-credit button, so only one of the two should be visible at a
  // time.
  gui.MoreTomorrowButton = &shop_kit::sign("MoreTomorrowButton", root, kColumn + Vec3{0, 60, 0},
                                           "MORE FREE SPINS\nTOMORROW");
  gui.WatchAdvertButton =
      &shop_kit::button("WatchAdvertButton", root, kColumn + Vec3{0, -70, 0},
                        "WATCH AN ADVERT\n+10 CREDITS", shop_kit::kBlue, shop, "OnPlayAdvert");
  gui.OtherButtons = {gui.WatchAdvertButton};
  auto& wait = kit::node("PleaseWait", &root, kColumn + Vec3{0, -190, 0});
  kit::label(wait, "GOOD LUCK!", {300, 50}, 36, 3, shop_kit::kGold);
  gui.PleaseWaitPanel = &wait;
  // Starts hidden; ShopGUI keeps the pointer it needs to show it.
  wait.set_active(false);
  gui.BackButton = &shop_kit::button("BackButton", root, kColumn + Vec3{0, -300, 0},
                                     "BACK TO\nTHE GAME", shop_kit::kRed, shop, "BackPressed");
  build_wheel_panel(root, gui);
}

}  // namespace bv::game
