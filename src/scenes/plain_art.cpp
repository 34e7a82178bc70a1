#include "src/scenes/plain_art.h"

#include <array>
#include <memory>

#include "engine/widgets/image.h"
#include "src/cabinet/panel_types.h"
#include "src/scenes/pixel_font.h"

namespace bv::game {
namespace {

// The name is the sprite's key in the atlas, while the caption is only what gets painted, so TEN
// shows as 10.
struct SymbolLook {
  const char* name;
  const char* caption;
  Rgba color;
};

// Image numbers 0 to 15 in order.
constexpr std::array<SymbolLook, 16> kSymbolLooks{{
    {"RED7", "7", {200, 30, 40, 255}},
    {"MELON", "MELON", {60, 160, 60, 255}},
    {"ORANGE", "ORANGE", {240, 140, 20, 255}},
    {"LEMON", "LEMON", {230, 210, 40, 255}},
    {"CHERRY", "CHERRY", {170, 20, 70, 255}},
    {"ACE", "A", {60, 90, 200, 255}},
    {"KING", "K", {110, 60, 180, 255}},
    {"QUEEN", "Q", {190, 70, 160, 255}},
    {"JACK", "J", {40, 140, 170, 255}},
    {"TEN", "10", {90, 110, 130, 255}},
    {"WILD", "WILD", {250, 200, 0, 255}},
    {"TOPGAME", "TOP", {230, 90, 0, 255}},
    {"FEAT", "FEAT", {0, 170, 140, 255}},
    {"GC", "GC", {220, 170, 40, 255}},
    {"BLANK", "", {40, 40, 50, 255}},
    {"FREE", "FREE", {220, 60, 60, 255}},
}};

constexpr Rgba kInk{255, 255, 255, 255};
constexpr Rgba kDarkInk{20, 20, 20, 255};
constexpr Rgba kGlowFrame{255, 240, 120, 255};

// Brightens or darkens by k and keeps alpha. The cap at 255 stops a bright channel from wrapping
// when narrowed to a byte: at 1.35, 200 would be 270 and becomes 255, while 30 becomes 40.
Rgba scaled(Rgba c, float k) {
  auto ch = [k](uint8_t v) { return static_cast<uint8_t>(std::min(255.f, v * k)); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

void fill(Image& image, Rgba color) {
  for (auto& p : image.pixels()) p = color;
}

void frame(Image& image, int thickness, Rgba color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The border lies inside the image and overwrites the fill, so a thicker frame leaves less
      // room for the caption.
      const bool edge = x < thickness || y < thickness || x >= image.width() - thickness ||
                        y >= image.height() - thickness;
      if (edge) image.at(x, y) = color;
    }
  }
}

// The largest font scale at which `text` fits `width` pixels, at most `max_scale`.
int fitting_scale(std::string_view text, int width, int max_scale) {
  // Steps down from the largest scale and stops at 1 even if the text is still too wide, so a
  // caption is never dropped.
  int scale = max_scale;
  while (scale > 1 && caption_width(text, scale) > width) --scale;
  return scale;
}

void add(std::string_view atlas, std::string name, Image image) {
  // The image is moved into shared ownership first, and the size is then read from the shared
  // copy, because the parameter has been emptied by the move. The frame covers the whole image and
  // keeps it alive.
  auto shared = std::make_shared<const Image>(std::move(image));
  const auto& img = *shared;
  Atlases::add(std::string(atlas), std::move(name),
               SpriteFrame{shared, PixelRect{0, 0, img.width(), img.height()}});
}

Image symbol_tile(const SymbolLook& look, bool highlighted) {
  Image tile(PlainArt::kTile, PlainArt::kTile);
  fill(tile, highlighted ? scaled(look.color, 1.35f) : look.color);
  frame(tile, highlighted ? 10 : 4, highlighted ? kGlowFrame : scaled(look.color, 0.55f));
  const int scale = fitting_scale(look.caption, PlainArt::kTile - 24, 8);
  // Red plus green stands in for brightness, to keep the caption readable. LEMON has 230 + 210 =
  // 440 and gets dark ink; ORANGE has 240 + 140 = 380 and gets white. The choice uses the base
  // colour, so both versions of a tile have the same ink.
  const Rgba ink = look.color.r + look.color.g > 400 ? kDarkInk : kInk;
  draw_caption(tile, look.caption, PlainArt::kTile / 2, PlainArt::kTile / 2, scale, ink);
  return tile;
}

struct ButtonLook {
  const char* appendix;
  const char* caption;
  Rgba lit;
};

// Every artwork a button shows: its own, and the auto-start button's gamble artwork.
const std::array<ButtonLook, 31>& button_looks() {
  // The order matters, because button_appendix uses a button's number as the index here: 0 gives
  // Start and 30 gives Gam. Inserting an entry in the middle would shift the artwork of those
  // after it.
  static const std::array<ButtonLook, 31> looks{{
      {"Start", "START", {40, 220, 60, 255}},         {"06", "AUTO", {40, 200, 220, 255}},
      {"GetCredit", "CREDIT", {240, 180, 30, 255}},   {"Bet", "BET", {240, 120, 30, 255}},
      {"Line", "LINES", {240, 120, 30, 255}},         {"Help", "HELP", {120, 160, 255, 255}},
      {"HighScores", "SCORES", {120, 160, 255, 255}}, {"Payout", "PAYOUT", {250, 220, 60, 255}},
      {"Spin", "SPIN", {250, 90, 200, 255}},          {"GamA", "A", {230, 230, 230, 255}},
      {"GamJQKA", "JQKA", {230, 230, 230, 255}},      {"GamKA", "KA", {230, 230, 230, 255}},
      {"GamBlack", "BLACK", {160, 160, 170, 255}},    {"GamRed", "RED", {240, 60, 60, 255}},
      {"GamCollect", "COLLECT", {40, 220, 60, 255}},  {"Nudge1", "NUDGE", {200, 120, 255, 255}},
      {"Nudge2", "NUDGE", {200, 120, 255, 255}},      {"Nudge3", "NUDGE", {200, 120, 255, 255}},
      {"Nudge4", "NUDGE", {200, 120, 255, 255}},      {"Nudge5", "NUDGE", {200, 120, 255, 255}},
      {"Hold1", "HOLD", {255, 200, 40, 255}},         {"Hold2", "HOLD", {255, 200, 40, 255}},
      {"Hold3", "HOLD", {255, 200, 40, 255}},         {"Hold4", "HOLD", {255, 200, 40, 255}},
      {"Hold5", "HOLD", {255, 200, 40, 255}},         {"TakeIt", "TAKE IT", {40, 220, 60, 255}},
      {"LeaveIt", "LEAVE IT", {240, 60, 60, 255}},    {"KOTakeIt", "TAKE IT", {40, 220, 60, 255}},
      {"SubmitYes", "YES", {40, 220, 60, 255}},       {"SubmitNo", "NO", {240, 60, 60, 255}},
      {"Gam", "GAMBLE", {250, 90, 200, 255}},
  }};
  return looks;
}

Image button_plate(const ButtonLook& look, bool lit) {
  constexpr int kWidth = 120, kHeight = 56;
  Image plate(kWidth, kHeight);
  fill(plate, lit ? look.lit : scaled(look.lit, 0.3f));
  frame(plate, 3, lit ? Rgba{255, 255, 255, 255} : scaled(look.lit, 0.5f));
  const int scale = fitting_scale(look.caption, kWidth - 12, 3);
  draw_caption(plate, look.caption, kWidth / 2, kHeight / 2, scale,
               lit ? kDarkInk : scaled(look.lit, 0.8f));
  return plate;
}

constexpr std::array<const char*, 9> kPlateCaptions{"CREDIT", "BANK", "WIN", "BET",  "LINES",
                                                    "STAKE",  "FREE", "GC",  "VALUE"};

Image meter_plate(std::string_view caption) {
  Image plate(PlainArt::kPlateWidth, PlainArt::kPlateHeight);
  fill(plate, {25, 20, 35, 255});
  frame(plate, 3, {150, 120, 40, 255});
  // The caption sits near the top edge at a fixed scale of 2 and is not fitted to the width, so a
  // longer caption needs checking against the plate.
  draw_caption(plate, caption, PlainArt::kPlateWidth / 2, 12, 2, {240, 200, 80, 255});
  return plate;
}

Image line_box() {
  // Ten pixels larger than a tile each way, so when centred on one it reaches five pixels beyond
  // each side. The transparent fill lets the symbol show through.
  Image box(PlainArt::kTile + 10, PlainArt::kTile + 10);
  fill(box, {0, 0, 0, 0});
  frame(box, 6, kGlowFrame);
  return box;
}

Image white() {
  Image image(8, 8);
  fill(image, {255, 255, 255, 255});
  return image;
}

}  // namespace

// A number outside the table gives an empty name: 4 gives CHERRY, while -1 and 16 give none.
std::string PlainArt::symbol_sprite(int image) {
  return image >= 0 && image < static_cast<int>(kSymbolLooks.size()) ? kSymbolLooks[image].name
                                                                     : "";
}

std::string PlainArt::button_appendix(int button) {
  // The number is not checked, so callers must pass 0 to 30.
  return button_looks()[button].appendix;
}

void PlainArt::Register() {
  for (const auto& look : kSymbolLooks) {
    // Both versions share one name in separate atlases, so highlighting a symbol means changing
    // the atlas, not the name. Buttons do the reverse: one atlas, with the state in the name's
    // prefix.
    add(kSymbols, look.name, symbol_tile(look, false));
    add(kSymbolsHL, look.name, symbol_tile(look, true));
  }
  for (const auto& look : button_looks()) {
    add(kButtons, std::string("ButtonsOff_") + look.appendix, button_plate(look, false));
    add(kButtons, std::string("ButtonsLit_") + look.appendix, button_plate(look, true));
  }
  for (const char* caption : kPlateCaptions) add(kUI, plate(caption), meter_plate(caption));
  add(kUI, std::string(kLineBox), line_box());
  add(kUI, std::string(kWhite), white());
}

}  // namespace bv::game
