/*
 * Paints the playing cards and the gamble board and stores them as atlas sprites. A ring position
 * fixes both rank and suit, so the big and small faces of one position always agree. Faces start
 * from a common blank, then receive rank and suit in one ink colour. The board carries dark card
 * slots, a stake window and dim win panels at layout positions; the lit panels come from the same
 * painter as separate sprites, to be laid over the dim ones. Card sprites take their names from
 * the art_names functions, the board pieces from literals here.
 */
#include "src/assets/card_art.h"

#include <string>

#include "src/assets/art_names.h"
#include "src/assets/cabinet_layout.h"
#include "src/assets/effects.h"
#include "src/assets/panel_parts.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

// The order matters, because suit_of casts a number straight to this type: red and black must
// alternate for even positions to be red.
enum class Suit { Hearts, Spades, Diamonds, Clubs };

// Indexed by ring position. There is no ten, which puts J, Q, K and A at 8 to 11; big_face relies
// on those places.
constexpr const char* kRanks[art::kCardFaces] = {"2", "3", "4", "5", "6", "7",
                                                 "8", "9", "J", "Q", "K", "A"};
// Even positions red, odd black, each colour alternating its two suits.
Suit suit_of(int position) {
  // Position 5 gives 1, the seven of spades; position 11 gives 3, the ace of clubs. Positions must
  // not be negative, as the remainder would then name no suit.
  return Suit(position % 4);
}
bool is_red(Suit s) {
  return s == Suit::Hearts || s == Suit::Diamonds;
}

// Builds the suit from simple shapes around c, with size as the full height and h as half of it.
// The parts are united into one mask before painting, so the gloss and bevel follow the outer
// outline and no seams show between them.
Mask suit_mask(Suit suit, Vec2 c, float size) {
  float h = size / 2;
  switch (suit) {
    case Suit::Hearts:
      // Each lobe has radius 0.52h at 0.48h from the middle, so the two overlap slightly and leave
      // no gap above the triangle.
      return united(united(rasterize(circle({c.x - h * 0.48f, c.y - h * 0.22f}, h * 0.52f)),
                           rasterize(circle({c.x + h * 0.48f, c.y - h * 0.22f}, h * 0.52f))),
                    rasterize(polygon({{c.x - h * 0.98f, c.y - h * 0.08f},
                                       {c.x + h * 0.98f, c.y - h * 0.08f},
                                       {c.x, c.y + h * 0.95f}})));
    case Suit::Diamonds:
      return rasterize(polygon(
          {{c.x, c.y - h}, {c.x + h * 0.75f, c.y}, {c.x, c.y + h}, {c.x - h * 0.75f, c.y}}));
    case Suit::Spades:
      // A heart turned upside down, plus a stem that starts inside the body at 0.2h and widens
      // down to the full height.
      return united(
          united(united(rasterize(circle({c.x - h * 0.46f, c.y + h * 0.18f}, h * 0.46f)),
                        rasterize(circle({c.x + h * 0.46f, c.y + h * 0.18f}, h * 0.46f))),
                 rasterize(polygon({{c.x - h * 0.9f, c.y + h * 0.12f},
                                    {c.x + h * 0.9f, c.y + h * 0.12f},
                                    {c.x, c.y - h * 0.95f}}))),
          rasterize(polygon(
              {{c.x, c.y + h * 0.2f}, {c.x + h * 0.3f, c.y + h}, {c.x - h * 0.3f, c.y + h}})));
    // Clubs are drawn after the switch, so the function returns a mask on every path.
    case Suit::Clubs:
      break;
  }
  Mask m = united(united(rasterize(circle({c.x, c.y - h * 0.48f}, h * 0.42f)),
                         rasterize(circle({c.x - h * 0.5f, c.y + h * 0.12f}, h * 0.42f))),
                  rasterize(circle({c.x + h * 0.5f, c.y + h * 0.12f}, h * 0.42f)));
  // The stem starts 0.1h above the centre, inside the top disc, whose foot is at 0.06h above, so
  // the two are joined.
  return united(
      m, rasterize(polygon(
             {{c.x, c.y - h * 0.1f}, {c.x + h * 0.3f, c.y + h}, {c.x - h * 0.3f, c.y + h}})));
}

Color ink(Suit s) {
  return is_red(s) ? hex(0xD8001E) : hex(0x101018);
}

// Must come first on a face, since it paints over the whole card area. The corner radius is a
// tenth of the width, 7.2 on the big card and 3.4 on the small one, so both sizes keep the same
// look.
void card_blank(Surface& s) {
  float w = float(s.width()), h = float(s.height()), r = w * 0.1f;
  Mask card = rasterize(rounded_rect({1, 1}, {w - 1, h - 1}, r));
  fill(s, card, Paint::vertical(0, h, {{0, hex(0xFFFFFF)}, {1, hex(0xE8E6F0)}}));
  fill(s, rasterize(outline(rounded_rect({1, 1}, {w - 1, h - 1}, r), 1.5f)),
       Paint::solid(hex(0x6A6A80)));
}

void paint_suit(Surface& s, Suit suit, Vec2 c, float size) {
  Mask m = suit_mask(suit, c, size);
  // The bevel grows with the suit but never drops below 1: sizes 14 and 16 get 1, 36 gets 1.5 and
  // 48 gets 2.
  glossy(s, m, Paint::solid(ink(suit)), std::max(1.f, size / 24), 0.35f);
}

Surface big_face(int pos) {
  using layout::kBigCardH, layout::kBigCardW;
  Surface s{kBigCardW, kBigCardH};
  card_blank(s);
  Suit suit = suit_of(pos);
  Mask rank = text_mask(kRanks[pos], {15, 16}, {Face::Bold, 20, 22});
  fill(s, rank, Paint::solid(ink(suit)));
  paint_suit(s, suit, {15, 34}, 14);
  // Moved 4 right and 10 down from the card's centre, to (40, 60), to clear the rank and small
  // suit in the top left corner.
  Vec2 mid{kBigCardW / 2.f + 4, kBigCardH / 2.f + 10};
  // Positions 8 to 10 are J, Q and K. The ace at 11 takes the other branch with a larger suit, and
  // number cards show one central suit instead of a count.
  if (pos >= 8 && pos <= 10) {
    // Court cards: a coloured panel with the letter, the suit in its corner.
    Mask panel = rasterize(rounded_rect({26, 26}, {kBigCardW - 6.f, kBigCardH - 8.f}, 5));
    fill(s, panel, Paint::vertical(26, kBigCardH - 8.f, {{0, hex(0xFFE89A)}, {1, hex(0xF2B418)}}));
    fill(s, rasterize(outline(rounded_rect({26, 26}, {kBigCardW - 6.f, kBigCardH - 8.f}, 5), 2)),
         Paint::solid(ink(suit)));
    Mask letter = text_mask(kRanks[pos], {mid.x, mid.y - 2}, {Face::Serif, 46, 36});
    lettering(s, letter, Paint::solid(ink(suit)), hex(0xFFFFFF), 1.5f);
  } else {
    paint_suit(s, suit, mid, pos == 11 ? 48 : 36);
  }
  return s;
}

// Has no corner index and no court panel: at 34 × 46 there is room for just the rank above one
// suit, both centred.
Surface small_face(int pos) {
  using layout::kSmallCardH, layout::kSmallCardW;
  Surface s{kSmallCardW, kSmallCardH};
  card_blank(s);
  Suit suit = suit_of(pos);
  fill(s, text_mask(kRanks[pos], {kSmallCardW / 2.f, 14}, {Face::Bold, 18, 26}),
       Paint::solid(ink(suit)));
  paint_suit(s, suit, {kSmallCardW / 2.f, 33}, 16);
  return s;
}

Surface card_back() {
  using layout::kBigCardH, layout::kBigCardW;
  Surface s{kBigCardW, kBigCardH};
  float w = float(kBigCardW), h = float(kBigCardH);
  Mask card = rasterize(rounded_rect({1, 1}, {w - 1, h - 1}, 7));
  fill(s, card, Paint::solid(hex(0xFFFFFF)));
  Mask inner = rasterize(rounded_rect({5, 5}, {w - 5, h - 5}, 5));
  fill(s, inner,
       Paint::radial({w / 2, h / 2}, {w * 0.7f, h * 0.7f},
                     {{0, hex(0x3A6AFF)}, {1, hex(0x0A1A7A)}}));
  // Two sets of diagonals form a lattice, clipped to the blue field. The start at -h is needed
  // because a line leaning right from (-100, 0) reaches the card's left edge at its foot, (0,
  // 100); starting at 0 would leave a corner bare.
  for (float d = -h; d < w + h; d += 10) {
    fill(s, intersected(rasterize(stroke({{d, 0}, {d + h, h}}, 0.8f)), inner),
         Paint::solid(hex(0xFFFFFF, 0.25f)));
    fill(s, intersected(rasterize(stroke({{d, h}, {d + h, 0}}, 0.8f)), inner),
         Paint::solid(hex(0xFFFFFF, 0.25f)));
  }
  Mask emblem = rasterize(circle({w / 2, h / 2}, 18));
  glossy(s, emblem,
         Paint::vertical(h / 2 - 18, h / 2 + 18, {{0, hex(0xFFF6B0)}, {1, hex(0xB07A10)}}), 2,
         0.4f);
  Mask b = text_mask("B", {w / 2, h / 2}, {Face::Serif, 26, 30});
  fill(s, b, Paint::solid(hex(0x7A0010)));
  // Done last, so the edge shading also lies over the pattern.
  bevel(s, card, 2, 0.4f);
  return s;
}

// Text, colour and layout rectangle of a panel share one index, and the sprite names use it too,
// so a change of order must be made in all of them.
constexpr const char* kPanelText[5] = {"BLACK  x2", "RED  x2", "J Q K A  x3", "K A  x6",
                                       "ACE  x12"};
constexpr unsigned kPanelColour[5] = {0x4A5A7A, 0xE0102A, 0xF2B418, 0xF2B418, 0xB04AFF};

// The win panel of a pick: dim as printed on the board, bright when it flashes.
void win_panel(Surface& s, int index, Vec2 lo, bool lit) {
  // Takes the size of panel 0 for any index, which works because the five layout rectangles are
  // all 150 × 40.
  Vec2 hi{lo.x + layout::kGambleWinPanels[0].w, lo.y + layout::kGambleWinPanels[0].h};
  Color c = hex(kPanelColour[index]);
  Mask plate = rasterize(rounded_rect(lo, hi, 10));
  // The glow spreads outside the plate, so a lit panel needs free space around lo and hi;
  // lit_panel leaves 10.
  if (lit) glow(s, plate, 6, with_alpha(lighten(c, 0.4f), 0.9f), Blend::Over);
  glossy(s, plate,
         Paint::vertical(lo.y, hi.y,
                         lit ? std::vector<Stop>{{0, lighten(c, 0.5f)}, {1, c}}
                             : std::vector<Stop>{{0, lighten(c, -0.5f)}, {1, lighten(c, -0.8f)}}),
         2, lit ? 0.5f : 0.2f);
  Mask t = text_mask(kPanelText[index], {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2},
                     {Face::Condensed, 20, hi.x - lo.x - 14});
  if (lit)
    lettering(s, t, Paint::solid(hex(0xFFFFFF)), lighten(c, -0.7f), 1.5f);
  else
    fill(s, t, Paint::solid(with_alpha(lighten(c, 0.3f), 0.6f)));
}

Surface board() {
  const layout::Rect& b = layout::kGambleBoard;
  // Layout positions for the gamble are relative to the board, so they serve as sprite coordinates
  // without an offset.
  Surface s{b.w, b.h};
  float w = float(b.w), h = float(b.h);
  // Felt to the edge, with the reel frame's corners: the cabinet's gold frame is its border.
  Mask felt = rasterize(rounded_rect({0, 0}, {w, h}, float(layout::kReelFrameInsideRadius)));
  fill(s, felt,
       Paint::radial({w / 2, h / 2}, {w * 0.6f, h * 0.7f},
                     {{0, hex(0x1A9A4A)}, {1, hex(0x04401A)}}));
  // Slots reach 4 beyond the card on each side, 80 × 108 in all. For the first card, centred at
  // (114, 60), the slot's top left corner is (74, 6).
  for (const auto& c : layout::kGambleCards) {
    Vec2 lo{c[0] - layout::kBigCardW / 2.f - 4, c[1] - layout::kBigCardH / 2.f - 4};
    fill(s,
         rasterize(
             rounded_rect(lo, {lo.x + layout::kBigCardW + 8, lo.y + layout::kBigCardH + 8}, 9)),
         Paint::solid(hex(0x000000, 0.35f)));
  }
  const layout::Rect& st = layout::kGambleStake;
  caption(s, "GAMBLE", {float(st.x - 80), float(st.cy())}, 28, 140, hex(0xFFD21A));
  chrome_frame(s, {float(st.x), float(st.y)}, {float(st.x + st.w), float(st.y + st.h)}, 8, 3);
  display_window(s, {float(st.x), float(st.y)}, {float(st.x + st.w), float(st.y + st.h)}, 8);
  for (int i = 0; i < 5; ++i) {
    const layout::Rect& p = layout::kGambleWinPanels[size_t(i)];
    win_panel(s, i, {float(p.x), float(p.y)}, false);
  }
  caption(s, "HISTORY", {float(layout::kHistoryX0 - 80), float(layout::kHistoryY)}, 20, 110,
          hex(0xFFD21A));
  // Ten slots of 38 × 50 at a pitch of 40, which leaves gaps of 2. A small card of 34 × 46 centred
  // in one shows a rim of 2.
  for (int i = 0; i < 10; ++i) {
    float x = float(layout::kHistoryX0 + i * layout::kHistoryPitch);
    fill(s,
         rasterize(rounded_rect({x - 19, layout::kHistoryY - 25.f},
                                {x + 19, layout::kHistoryY + 25.f}, 5)),
         Paint::solid(hex(0x000000, 0.35f)));
  }
  return s;
}

// The sprite is 170 × 60 with the plate at (10, 10), so it must be placed 10 up and left of the
// printed panel, or share its centre, to cover it exactly.
Surface lit_panel(int index) {
  const layout::Rect& p = layout::kGambleWinPanels[0];
  Surface s{p.w + 20, p.h + 20};
  win_panel(s, index, {10, 10}, true);
  return s;
}

// The ring light: a glowing frame around the uncovered card.
Surface card_light() {
  // Leaves 12 around the card on each side. With the edge inset by 8, the ring runs 4 outside a
  // card that shares its centre.
  int w = layout::kBigCardW + 24, h = layout::kBigCardH + 24;
  Surface s{w, h};
  Shape edge = rounded_rect({8, 8}, {w - 8.f, h - 8.f}, 10);
  Mask ring = rasterize(outline(edge, 4));
  glow(s, ring, 6, hex(0xFFF080, 0.95f));
  fill(s, ring, Paint::solid(hex(0xFFFFC0)));
  return s;
}

}  // namespace

void add_card_faces(AtlasBuilder& a) {
  for (int pos = 0; pos < art::kCardFaces; ++pos) {
    a.add(art::big_card_sprite(pos), big_face(pos));
    a.add(art::small_card_sprite(pos), small_face(pos));
  }
  // The back is named through the same function as the faces, so kCardBack has to lie outside the
  // face positions. It is made in the big size alone.
  a.add(art::big_card_sprite(art::kCardBack), card_back());
}

void add_gamble_board(AtlasBuilder& a) {
  a.add("GambleBoard", board());
  // The suffix 0 to 4 is the panel index used for the text, colour and board position.
  for (int i = 0; i < 5; ++i) a.add("GambleWinPanel_" + std::to_string(i), lit_panel(i));
  a.add("CardLight", card_light());
}

}  // namespace bv::game
