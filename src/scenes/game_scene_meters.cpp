#include <string>

#include "src/scenes/game_scene_builder.h"
#include "src/scenes/plain_art.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr float kStripY = 300;
constexpr int kPlateDepth = 30;
constexpr int kNumberDepth = 32;
constexpr Vec2 kPlateSize{PlainArt::kPlateWidth, PlainArt::kPlateHeight};
constexpr Color kNumber{1, 0.95f, 0.6f, 1};

}  // namespace

GameSceneBuilder::MeterLook GameSceneBuilder::meter(const char* name, const char* caption,
                                                    Vec3 position, GameObject* parent) {
  MeterLook look;
  look.object = &kit::node(name, parent, position);
  look.plate =
      &kit::sprite(*look.object, PlainArt::kUI, PlainArt::plate(caption), kPlateSize, kPlateDepth);
  auto& number = kit::node(std::string(name) + "Value", look.object, {0, -8, 0});
  look.label = &kit::label(number, "0", {kPlateSize.x - 10, 36}, 30, kNumberDepth, kNumber);
  return look;
}

void GameSceneBuilder::build_meters() {
  auto& strip = kit::node("Meters", root_, {0, kStripY, 0});
  credit_ = meter("Credit", "CREDIT", {-420, 0, 0}, &strip);
  credit_val_ = meter("CreditVal", "VALUE", {-265, 0, 0}, &strip);
  // The bank and the win meter share one window; BringToFront picks which one shows.
  bank_ = meter("Bank", "BANK", {-95, 0, 0}, &strip);
  win_ = meter("Win", "WIN", {-95, 0, 0}, &strip);
  bet_ = meter("Bet", "BET", {70, 0, 0}, &strip);
  lines_ = meter("Lines", "LINES", {225, 0, 0}, &strip);
  total_ = meter("TotalBet", "STAKE", {380, 0, 0}, &strip);

  gc_ = meter("GCMultiplier", "GC", {reel_layout::shown_x(5), 205, 0}, root_);
  gc_.plate->size = {110, 56};

  // Free games: one count in the strip's corner, one on its own panel shown while any remain.
  free_top_ = meter("FreeGames", "FREE", {432, 140, 0}, root_);
  auto& free_panel = kit::node("FreeGamesPanel", root_, {432, 40, 0});
  kit::panel(free_panel, {140, 80}, kPlateDepth, {0.6f, 0.05f, 0.1f, 1});
  kit::label(kit::node("FreeGamesCaption", &free_panel, {0, 22, 0}), "FREE GAMES", {130, 24}, 18,
             kNumberDepth);
  free_bottom_ = &kit::label(kit::node("FreeGamesLeft", &free_panel, {0, -10, 0}), "0", {130, 40},
                             36, kNumberDepth, kNumber);

  auto& header = kit::node("Header", root_, {0, 358, 0});
  kit::label(kit::node("Title", &header, {-360, 0, 0}), "BRIGHTVAULT", {280, 40}, 34, 40,
             {1, 0.8f, 0.2f, 1});
  comms_ = &kit::label(kit::node("CommsLabel", &header, {160, 0, 0}), "", {680, 36}, 26, 40);
}

}  // namespace bv::game
