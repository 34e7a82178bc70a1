#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/world.h"
#include "src/assets/art_names.h"
#include "src/features/top_game.h"
#include "src/pots/pot_display.h"
#include "src/pots/pots.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

namespace L = layout;

constexpr int kGlassDepth = 20;
constexpr int kWheelDepth = 21;
constexpr int kLightDepth = 22;
constexpr int kBulbDepth = 23;
constexpr int kPointerDepth = 24;
constexpr int kPotDepth = 25;
constexpr Color kPotFace{1, 0.86f, 0.25f, 1};
constexpr Color kPotShadow{0.15f, 0.05f, 0, 0.9f};
constexpr Color kGlowTint{1, 0.95f, 0.6f, 0.55f};
constexpr float kGlowScale = 1.7f;

// The wheel "TopGameWheel" turns with its face "Disc" and the sixteen segment lights
// "Spotlight0" … 15. Light j is lit while the wheel's angle is near 22.5 × j, when segment
// (16 − j) mod 16 is under the pointer, so it sits on that segment and turns with it.
GameObject& build_wheel(GameObject& top) {
  auto& wheel = kit::node("TopGameWheel", &top, glass::upper(L::kWheelCX, L::kWheelCY));
  kit::art(kit::node("Disc", &wheel), art::kWheelAtlas, "Wheel_3oak", kWheelDepth);
  const float half_height = kit::art_size(art::kCabinetAtlas, "SegmentLight").y / 2;
  for (int j = 0; j < NUM_TOPGAME_PRIZES; ++j) {
    const float degrees = 22.5f * float((NUM_TOPGAME_PRIZES - j) % NUM_TOPGAME_PRIZES);
    const float a = degrees * std::numbers::pi_v<float> / 180;
    auto& light = kit::node("Spotlight" + std::to_string(j), &wheel,
                            {-half_height * std::sin(a), half_height * std::cos(a), 0});
    light.transform.local_euler = {0, 0, degrees};
    kit::art(light, art::kCabinetAtlas, "SegmentLight", kLightDepth);
    light.set_active(false);
  }
  // "Sphere.1" … 25 round the rim, each with its glow "bulb1".
  for (int i = 0; i < L::kBulbs; ++i) {
    const auto [x, y] = L::bulb_centre(i);
    auto& bulb = kit::node("Sphere." + std::to_string(i + 1), &top, glass::upper(x, y));
    kit::art(bulb, art::kCabinetAtlas, "BulbOff", kBulbDepth);
    auto& glow = kit::node("bulb1", &bulb);
    glow.transform.local_scale = {kGlowScale, kGlowScale, 1};
    kit::art(glow, art::kCabinetAtlas, "BulbOn", kBulbDepth - 1).color = kGlowTint;
    glow.set_active(false);
  }
  auto& pointer = kit::node("WheelPointer", &top,
                            glass::upper(L::kWheelCX, L::kWheelCY - L::kWheelRadius - 10.f));
  kit::art(pointer, art::kCabinetAtlas, "WheelPointer", kPointerDepth);
  return wheel;
}

// "Dash_Pot0" … 3: a face label and its shadow in each pot's window, and under them the note
// "LOCAL POT" ("LocalPot"), shown while the pots are the machine's own.
void build_pots(GameObject& top) {
  for (int pot = 0; pot < Pots::kPots; ++pot) {
    const L::Rect& r = L::kPots[size_t(pot)];
    auto& display =
        kit::node("Dash_Pot" + std::to_string(pot), &top, glass::upper(r.cx(), r.y + 82.f));
    const Vec2 box{r.w - 40.f, 50};
    auto& shadow = kit::node("SpriteDisplayBot", &display, {2, -2, 0});
    auto& pot_display = display.add_component<PotDisplay>();
    pot_display.SpriteDisplayBot = &kit::label(shadow, "", box, 40, kPotDepth, kPotShadow);
    auto& face = kit::node("SpriteDisplay", &display);
    pot_display.SpriteDisplay = &kit::label(face, "", box, 40, kPotDepth + 1, kPotFace);
    auto& local = kit::node("LocalPot", &display, {0, -31, 0});
    kit::label(local, "LOCAL POT", {r.w - 40.f, 16}, 14, kPotDepth + 1, kPotFace);
    local.set_active(false);
  }
}

// The sign shown while a pot request is in flight.
GameObject& build_wifi(GameObject& top) {
  auto& wifi = kit::node("WifiSymbol", &top, glass::upper(150, 640));
  kit::label(wifi, "CONTACTING SERVER", {260, 24}, 18, kPotDepth, {0.6f, 0.9f, 1, 0.9f});
  wifi.set_active(false);
  return wifi;
}

}  // namespace

void GameSceneBuilder::build_top_glass() {
  auto& top = kit::node("TopGlass", root_, glass::upper(L::kGlassW / 2.f, L::kGlassH / 2.f));
  kit::art(top, art::kCabinetAtlas, "TopGlass", kGlassDepth);
  auto& parts = kit::node("TopGlassParts", root_);
  wheel_ = &build_wheel(parts);
  build_pots(parts);
  wifi_ = &build_wifi(parts);
}

void GameSceneBuilder::attach_top_game() {
  auto& object = kit::node("TopGame", root_);
  object.add_component<TopGame>().Wheel = wheel_;
  auto& pots = kit::node("Pots", root_).add_component<Pots>();
  pots.WifiSymbol = wifi_;
}

}  // namespace bv::game
