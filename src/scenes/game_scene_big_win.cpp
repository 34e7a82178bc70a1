/*
 * Builds the celebration as one switched-off display holding a coin emitter and a banner, and
 * gives the BigWin component the parts it fills and plays. Title and amount hang under the banner,
 * so its scale tween pops them up together with it.
 */
#include "src/scenes/game_scene_big_win.h"

#include <string>

#include "src/assets/art_names.h"
#include "src/assets/big_win_art.h"
#include "src/cabinet/big_win.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr int kCoinDepth = 65, kBannerDepth = 66, kTextDepth = 67;
constexpr float kPopSeconds = 0.35f;
constexpr Color kAmountColour{1, 0.9f, 0.3f, 1};

// Coins thrown up from behind the banner that tumble down over the reels.
ParticleEmitter& coin_shower(GameObject& parent) {
  auto& coins = kit::node("Coins", &parent, {0, 60, 0}).add_component<ParticleEmitter>();
  coins.atlas = std::string(art::kCabinetAtlas);
  coins.sprite_name = std::string(art::kCoin);
  coins.depth = kCoinDepth;
  coins.burst = 24;
  coins.max_particles = 240;
  coins.lifetime = 2.2f;
  coins.spawn_extent = {kBigWinBannerW / 2.f, 20};
  // At 650 upwards against a pull of 700 a coin climbs about 302 units in 0.93 seconds, and by the
  // end of its 2.2 seconds is 264 below its start.
  coins.velocity_min = {-320, 250};
  coins.velocity_max = {320, 650};
  coins.gravity = {0, -700};
  coins.start_size = float(kCoinSize);
  coins.end_size = kCoinSize * 0.8f;
  coins.end_color = {1, 1, 1, 0.4f};
  coins.spin_speed = 360;
  return coins;
}

}  // namespace

void build_big_win(GameObject& root) {
  auto& object = kit::node("BigWin", &root, reel_layout::kGroup);
  auto& big_win = object.add_component<BigWin>();
  auto& display = kit::node("BigWinDisplay", &object);
  big_win.Display = &display;
  big_win.Coins = &coin_shower(display);
  auto& banner = kit::node("Banner", &display);
  kit::art(banner, art::kCabinetAtlas, std::string(art::kBigWinBanner), kBannerDepth);
  // Title sprite 0 is a starting picture, and the amount below starts empty.
  big_win.Title = &kit::art(kit::node("Title", &banner, {0, 40, 0}), art::kCabinetAtlas,
                            art::big_win_title_sprite(0), kTextDepth);
  big_win.Amount =
      &kit::label(kit::node("Amount", &banner, {0, kBigWinAmountY, 0}), "",
                  {kBigWinAmountW - 20, kBigWinAmountH - 10}, 54, kTextDepth, kAmountColour);
  auto& pop = banner.add_component<TweenScale>(Vec3{0.2f, 0.2f, 1}, Vec3{1, 1, 1}, kPopSeconds);
  pop.easing = Tween::Easing::EaseOut;
  big_win.PopUp = &pop;
  // Switches off the child, not the "BigWin" node that carries the component.
  display.set_active(false);
}

}  // namespace bv::game
