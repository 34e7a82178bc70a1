#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "src/assets/art_names.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

namespace L = layout;

constexpr int kGlassDepth = 20;
constexpr int kWheelDepth = 21;
constexpr int kBulbDepth = 23;
constexpr int kPointerDepth = 24;
constexpr int kPotDepth = 25;
constexpr Color kPotFace{1, 0.86f, 0.25f, 1};
constexpr Color kPotShadow{0.15f, 0.05f, 0, 0.9f};

// The ring of bulbs round the wheel chases: every other bulb lit, swapping every step.
class BulbChase : public Component {
 public:
  static constexpr double kStep = 0.35;
  std::vector<Weak<Sprite>> Bulbs;

  void update() override {
    const bool phase = static_cast<long>(Time::time() / kStep) % 2 == 0;
    if (shown_ == phase) return;  // the names change only at a step
    shown_ = phase;
    for (size_t i = 0; i < Bulbs.size(); ++i) {
      if (auto* bulb = Bulbs[i].get())
        bulb->sprite_name = (i % 2 == 0) == phase ? "BulbOn" : "BulbOff";
    }
  }

 private:
  std::optional<bool> shown_;  // none yet
};

void build_wheel(GameObject& top) {
  const Vec3 centre = glass::upper(L::kWheelCX, L::kWheelCY);
  auto& wheel = kit::node("TopGameWheel", &top, centre);
  kit::art(wheel, art::kWheelAtlas, "Wheel_3oak", kWheelDepth);
  auto& chase = top.add_component<BulbChase>();
  for (int i = 0; i < L::kBulbs; ++i) {
    const auto [x, y] = L::bulb_centre(i);
    auto& bulb = kit::node("Bulb" + std::to_string(i), &top, glass::upper(x, y));
    chase.Bulbs.emplace_back(&kit::art(bulb, art::kCabinetAtlas, "BulbOff", kBulbDepth));
  }
  auto& pointer = kit::node("WheelPointer", &top,
                            glass::upper(L::kWheelCX, L::kWheelCY - L::kWheelRadius - 10.f));
  kit::art(pointer, art::kCabinetAtlas, "WheelPointer", kPointerDepth);
}

// "Dash_Pot0" … 3: a face label and its shadow in each pot's window, empty until the pots
// report their values.
void build_pots(GameObject& top) {
  for (int pot = 0; pot < 4; ++pot) {
    const L::Rect& r = L::kPots[size_t(pot)];
    auto& display =
        kit::node("Dash_Pot" + std::to_string(pot), &top, glass::upper(r.cx(), r.y + 82.f));
    const Vec2 box{r.w - 40.f, 50};
    auto& shadow = kit::node("SpriteDisplayBot", &display, {2, -2, 0});
    kit::label(shadow, "", box, 40, kPotDepth, kPotShadow);
    auto& face = kit::node("SpriteDisplay", &display);
    kit::label(face, "", box, 40, kPotDepth + 1, kPotFace);
  }
}

}  // namespace

void GameSceneBuilder::build_top_glass() {
  auto& top = kit::node("TopGlass", root_, glass::upper(L::kGlassW / 2.f, L::kGlassH / 2.f));
  kit::art(top, art::kCabinetAtlas, "TopGlass", kGlassDepth);
  auto& parts = kit::node("TopGlassParts", root_);
  build_wheel(parts);
  build_pots(parts);
}

}  // namespace bv::game
