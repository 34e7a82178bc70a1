/*
 * Builds the free credit pop-up and the full-screen house advert in code and registers both
 * builders under their prefab names. Each builder makes the node tree, adds the controlling
 * component, and hands it pointers to the labels, tween or button it works with. The pop-up hangs
 * under the running scene's UIRoot, while the advert is a root of its own with its own MyUIRoot.
 */
#include "src/scenes/advert_prefabs.h"

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/tweens.h"
#include "engine/widgets/ui_button.h"
#include "src/adverts/free_credit.h"
#include "src/adverts/house_advert.h"
#include "src/assets/art_names.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/shop_kit.h"

namespace bv::game {
namespace {

// The advert's parts use depths 200 to 204 and the pop-up's 80 to 82, so an advert covers an open
// pop-up.
constexpr int kPopupDepth = 80;
constexpr int kAdvertDepth = 200;

GameObject& free_credit_popup() {
  auto& object = kit::node(FreeCredit::kPrefab, World::find("UIRoot"));
  object.add_component<Anchor>();
  // The gold panel is 12 larger each way than the face laid over it, which leaves a gold edge 6
  // wide all round.
  kit::panel(object, {480, 250}, kPopupDepth, shop_kit::kGold);
  kit::panel(kit::node("Face", &object), {468, 238}, kPopupDepth + 1, {0.1f, 0.3f, 0.1f, 0.97f});
  kit::label(kit::node("Title", &object, {0, 70, 0}), "FREE CREDIT", {440, 50}, 40,
             kPopupDepth + 2);
  auto& value = kit::node("ValueLabel", &object, {0, -20, 0});
  auto& popup = object.add_component<FreeCredit>();
  popup.ValueLabel = &kit::label(value, "", {440, 100}, 90, kPopupDepth + 2, shop_kit::kGold);
  popup.Chime = game_scene_clip("Chime");
  // The pop-up grows from a fifth of its size to full size in 0.35 s; FreeCredit gets the tween
  // through Anim.
  auto& grow = object.add_component<TweenScale>(Vec3{0.2f, 0.2f, 1}, Vec3{1, 1, 1}, 0.35f);
  grow.easing = Tween::Easing::EaseOut;
  popup.Anim = &grow;
  return object;
}

// The game advertising itself: its name, its symbols, its wheel.
GameObject& house_advert() {
  SceneArt::Register();
  auto& root = kit::node(HouseAdvert::kPrefab, nullptr);
  root.add_component<MyUIRoot>();
  root.add_component<Collider>().size = {100000, 100000};  // nothing below takes a press
  kit::panel(root, {1024, 768}, kAdvertDepth, {0.02f, 0.02f, 0.06f, 1});
  kit::label(kit::node("AdvertTag", &root, {-440, 350, 0}), "ADVERT", {120, 30}, 22,
             kAdvertDepth + 1, {0.7f, 0.7f, 0.8f, 1});
  kit::label(kit::node("AdvertTitle", &root, {0, 270, 0}), "BRIGHTVAULT", {900, 120}, 110,
             kAdvertDepth + 1, shop_kit::kGold);
  auto& wheel = kit::node("AdvertWheelArt", &root, {-250, -60, 0});
  wheel.transform.local_scale = {0.75f, 0.75f, 1};
  kit::art(wheel, art::kWheelAtlas, "Wheel_5oak", kAdvertDepth + 1);
  constexpr std::array<int, 4> kSymbols = {0, 10, 11, 13};
  // Lays the symbols out two by two: i = 0 at (120, 60), 1 at (290, 60), 2 at (120, -110) and 3 at
  // (290, -110). Pictures of 150 at a pitch of 170 leave gaps of 20.
  for (size_t i = 0; i < kSymbols.size(); ++i) {
    auto& symbol = kit::node("AdvertSymbol" + std::to_string(i), &root,
                             {120.f + 170.f * float(i % 2), 60.f - 170.f * float(i / 2), 0});
    kit::art(symbol, art::kSymbolsAtlas, art::symbol_lit_sprite(kSymbols[i]), kAdvertDepth + 1)
        .size = {150, 150};
  }
  kit::label(kit::node("AdvertLine", &root, {200, -300, 0}),
             "FIVE REELS  TWENTY LINES\nFOUR PROGRESSIVE POTS", {560, 90}, 34, kAdvertDepth + 1);
  auto& advert = root.add_component<HouseAdvert>();
  advert.CountdownLabel = &kit::label(kit::node("AdvertCountdown", &root, {440, 340, 0}), "",
                                      {80, 60}, 44, kAdvertDepth + 2);
  // The button lies almost on top of the countdown and one depth higher, so it covers the number
  // while it is shown. HouseAdvert gets both pointers.
  auto& close = kit::node(HouseAdvert::kCloseButton, &root, {460, 340, 0});
  kit::panel(close, {64, 64}, kAdvertDepth + 3, {0.85f, 0.85f, 0.9f, 1});
  kit::label(close, "X", {64, 64}, 44, kAdvertDepth + 4, {0.1f, 0.1f, 0.1f, 1});
  kit::pressable(close, {64, 64});
  advert.CloseButton = &close;
  return root;
}

}  // namespace

void register_advert_prefabs() {
  World::register_prefab(FreeCredit::kPrefab, free_credit_popup);
  World::register_prefab(HouseAdvert::kPrefab, house_advert);
}

}  // namespace bv::game
