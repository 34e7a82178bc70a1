/*
 * Holds the look of each panel button and draws it lit or unlit. button_looks hands out the table,
 * and draw_button turns one entry into a picture, layering bezel, coloured lamp and caption. Both
 * states share one size and layout, so swapping their sprites does not shift the button.
 */
#include "src/assets/button_art.h"

#include "src/assets/effects.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

constexpr unsigned kGreen = 0x22E04A, kOrange = 0xFF8A10, kBlue = 0x2A8AFF, kYellow = 0xFFD21A,
                   kRed = 0xFF2A3A, kPurple = 0xB04AFF, kCyan = 0x1AD8E8, kPink = 0xFF4AB0,
                   kGold = 0xFFB81A, kSlate = 0x6A7A9A;

constexpr int kStd = 112, kTall = 64, kWide = 150;

// Each row gives the artwork appendix, caption, colour, width and height. The order is not that of
// the Button values, as "Collect" and "Gam" stand among the others, so find a row by its name and
// not by its index. A name must match its appendix in art_names.h.
constexpr ButtonLook kLooks[] = {
    {"Start", "START", kGreen, kWide, 72},
    {"Collect", "COLLECT", kGreen, kWide, 72},
    {"06", "AUTO\nSTART", kOrange, kStd, kTall},
    {"Gam", "GAMBLE", kPurple, kStd, kTall},
    {"GetCredit", "GET\nCREDIT", kPink, kStd, kTall},
    {"Bet", "BET", kBlue, kStd, kTall},
    {"Line", "LINES", kBlue, kStd, kTall},
    {"Help", "HELP", kCyan, kStd, kTall},
    {"HighScores", "HIGH\nSCORES", kCyan, kStd, kTall},
    {"Payout", "PAY\nOUT", kYellow, kStd, kTall},
    {"Spin", "SPIN", kRed, kWide, 72},
    {"GamA", "ACE\nx12", kGold, kStd, kTall},
    {"GamJQKA", "J Q K A\nx3", kGold, kStd, kTall},
    {"GamKA", "K A\nx6", kGold, kStd, kTall},
    {"GamBlack", "BLACK\nx2", kSlate, kStd, kTall},
    {"GamRed", "RED\nx2", kRed, kStd, kTall},
    {"GamCollect", "COLLECT", kGreen, kStd, kTall},
    {"Nudge1", "NUDGE", kOrange, 100, 56},
    {"Nudge2", "NUDGE", kOrange, 100, 56},
    {"Nudge3", "NUDGE", kOrange, 100, 56},
    {"Nudge4", "NUDGE", kOrange, 100, 56},
    {"Nudge5", "NUDGE", kOrange, 100, 56},
    {"Hold1", "HOLD", kYellow, 100, 56},
    {"Hold2", "HOLD", kYellow, 100, 56},
    {"Hold3", "HOLD", kYellow, 100, 56},
    {"Hold4", "HOLD", kYellow, 100, 56},
    {"Hold5", "HOLD", kYellow, 100, 56},
    {"TakeIt", "TAKE IT", kGreen, kWide, 72},
    {"LeaveIt", "LEAVE IT", kRed, kWide, 72},
    {"KOTakeIt", "TAKE IT", kGreen, kWide, 72},
    {"SubmitYes", "YES", kGreen, kStd, kTall},
    {"SubmitNo", "NO", kRed, kStd, kTall},
    {"Options", "OPTIONS", kSlate, 100, 44},
    {"Map", "MAP", kSlate, 100, 44},
};

}  // namespace

// The table is static, so the pointer stays valid and the caller must not free it. `count` follows
// the table's length by itself when rows are added.
const ButtonLook* button_looks(int& count) {
  count = int(std::size(kLooks));
  return kLooks;
}

Surface draw_button(const ButtonLook& look, bool lit) {
  const float m = kButtonMargin;
  // The margin on all four sides leaves room for the glow and shadow outside the button; it is
  // kept for the unlit picture too.
  Surface s{look.width + 2 * kButtonMargin, look.height + 2 * kButtonMargin};
  Vec2 lo{m, m}, hi{m + look.width, m + look.height};
  float r = look.height * 0.28f;
  Color c = hex(look.colour);

  Mask bezel = rasterize(rounded_rect(lo, hi, r));
  // The lamp sits 5 pixels inside the bezel, which shows as a metal rim. Its corner radius is 4
  // smaller, so the corners run nearly parallel: at height 72 they are 20.16 and 16.16. A height
  // below about 15 would make the inner radius negative.
  Mask lamp = rasterize(rounded_rect({lo.x + 5, lo.y + 5}, {hi.x - 5, hi.y - 5}, r - 4));
  // Drawn before the bezel, which covers its middle and leaves the light round the edge.
  if (lit) glow(s, bezel, 7, with_alpha(lighten(c, 0.3f), 0.85f), Blend::Over);
  drop_shadow(s, bezel, {0, 3}, 3, {0, 0, 0, 0.6f});
  glossy(
      s, bezel,
      Paint::vertical(lo.y, hi.y, {{0, hex(0xE8ECF4)}, {0.5f, hex(0x8A94A8)}, {1, hex(0x3A4050)}}),
      2, 0);
  // An unlit lamp is dark coloured glass; a lit one glows from the middle.
  Paint body =
      lit ? Paint::radial(
                {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2 + 4},
                {look.width * 0.62f, look.height * 0.8f},
                {{0, lighten(c, 0.7f)}, {0.45f, lighten(c, 0.15f)}, {1, lighten(c, -0.25f)}})
          : Paint::vertical(lo.y, hi.y, {{0, lighten(c, -0.45f)}, {1, lighten(c, -0.78f)}});
  glossy(s, lamp, body, 2.5f, lit ? 0.55f : 0.3f);

  // One-line captions such as "BET" are set at 22, two-line ones such as "GET\nCREDIT" at 18, so
  // that both lines fit the height.
  Mask text =
      text_mask(look.caption, {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2 + 1},
                {Face::Condensed, look.caption.find('\n') == std::string_view::npos ? 22.f : 18.f,
                 look.width - 20.f, 1.0f});
  if (lit) {
    lettering(s, text, Paint::solid(hex(0xFFFFFF)), lighten(c, -0.7f), 2.f);
  } else {
    // An unlit caption is a half-transparent tint of the button's own colour: still readable, but
    // plainly dimmer than the white, dark-edged lettering of the lit state.
    fill(s, text, Paint::solid(with_alpha(lighten(c, 0.2f), 0.55f)));
  }
  return s;
}

}  // namespace bv::game
