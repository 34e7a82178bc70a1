/*
 * Builds the gamble board in layout coordinates and hands the Gamble component the parts it has to
 * change: the ring light, the win panels, the stake label and the slide tween. The entry function
 * runs first, because the card and panel helpers hang their nodes on the board it makes and write
 * into the component it finds or adds. Card backs and history cards get no reference here, just
 * numbered node names under their groups.
 */
#include "src/scenes/gamble_board.h"

#include <string>

#include "src/assets/art_names.h"
#include "src/assets/cabinet_layout.h"
#include "src/extras/gamble.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

namespace L = layout;

constexpr int kBoardDepth = 50;
constexpr int kCardDepth = 52;
constexpr int kLightDepth = 53;
constexpr int kStakeDepth = 53;
constexpr float kSlideFrom = 700;  // the board waits this far above its place
constexpr float kSlideSeconds = 0.5f;
constexpr Color kStakeColour{1, 0.85f, 0.2f, 1};
constexpr int kPanelGlow = 20;  // the lit panels carry a glow round the printed one

// A point of the board (origin top left, y down) on the board object (origin centre, y up).
Vec3 on_board(int x, int y) {
  // Subtracting from the half height flips the y axis: the top left corner (0, 0) becomes (-w/2,
  // +h/2). The halves are whole-number divisions, so an odd board size drops half a unit.
  return {static_cast<float>(x - L::kGambleBoard.w / 2),
          static_cast<float>(L::kGambleBoard.h / 2 - y), 0};
}

Vec2 size_of(int w, int h) {
  return {static_cast<float>(w), static_cast<float>(h)};
}

void build_cards(GameObject& board, Gamble& gamble) {
  auto& backs = kit::node("CardBacks", &board);
  for (int pos = 0; pos < Gamble::NUMGAMBLECARDS; ++pos) {
    const auto& centre = L::kGambleCards[static_cast<size_t>(pos)];
    auto& card =
        kit::node("CardBack" + std::to_string(pos), &backs, on_board(centre[0], centre[1]));
    kit::sprite(card, art::kCardsAtlas, art::big_card_sprite(art::kCardBack),
                size_of(L::kBigCardW, L::kBigCardH), kCardDepth);
  }
  // One light serves the whole ring. It is made without a card's position and left off, so it has
  // to be moved before it is shown.
  auto& light = kit::node("CardLight", &backs);
  kit::sprite(light, art::kCardsAtlas, "CardLight", size_of(L::kBigCardW + 24, L::kBigCardH + 24),
              kLightDepth);
  light.set_active(false);
  gamble.CardLight = &light;

  auto& history = kit::node("History", &board);
  for (int slot = 0; slot < Gamble::NUMGAMBLEHISTORY; ++slot) {
    auto& card = kit::node("CardHist" + std::to_string(slot), &history,
                           on_board(L::kHistoryX0 + slot * L::kHistoryPitch, L::kHistoryY));
    kit::sprite(card, art::kCardsAtlas, art::small_card_sprite(0),
                size_of(L::kSmallCardW, L::kSmallCardH), kCardDepth);
    card.set_active(false);
  }
}

void build_panels_and_stake(GameObject& board, Gamble& gamble) {
  auto& panels = kit::node("WinPanels", &board);
  for (int i = 0; i < kPickCount; ++i) {
    const L::Rect& r = L::kGambleWinPanels[static_cast<size_t>(i)];
    auto& panel = kit::node("WinPanel" + std::to_string(i), &panels, on_board(r.cx(), r.cy()));
    // The size grows by 20 round an unchanged centre, which puts 10 units of glow past the printed
    // panel on each side.
    kit::sprite(panel, art::kCardsAtlas, "GambleWinPanel_" + std::to_string(i),
                size_of(r.w + kPanelGlow, r.h + kPanelGlow), kCardDepth);
    panel.set_active(false);
    gamble.WinPanels[static_cast<size_t>(i)] = &panel;
  }
  const L::Rect& s = L::kGambleStake;
  auto& stake = kit::node("Winval", &board, on_board(s.cx(), s.cy()));
  gamble.WinvalLabel =
      &kit::label(stake, "0", size_of(s.w - 16, s.h - 8), 40, kStakeDepth, kStakeColour);
}

}  // namespace

void build_gamble_board(GameObject& gamble_object) {
  // In the full scene build attach_base_game has already added a Gamble to this object, and a
  // second one would split the references from the component in use.
  auto* gamble = gamble_object.get_component<Gamble>();
  if (!gamble) gamble = &gamble_object.add_component<Gamble>();
  const Vec3 place = glass::centre(L::kGambleBoard);  // over the reels
  const Vec3 waiting{place.x, place.y + kSlideFrom, 0};
  // The node starts at the tween's first point, so the board is clear of its place until the tween
  // runs.
  auto& board = kit::node("Board", &gamble_object, waiting);
  kit::sprite(board, art::kCardsAtlas, "GambleBoard", glass::size(L::kGambleBoard), kBoardDepth);
  auto& tween = board.add_component<TweenPosition>(waiting, place, kSlideSeconds);
  tween.easing = Tween::Easing::EaseOut;
  gamble->BoardTweenPosition = &tween;
  build_cards(board, *gamble);
  build_panels_and_stake(board, *gamble);
}

}  // namespace bv::game
