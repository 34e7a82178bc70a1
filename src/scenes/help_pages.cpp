/*
 * Builds the three help pages as trees of panels, labels and symbol sprites. build_help_page picks
 * the page, page_frame gives it a background and a title, and a filler function adds the content
 * one depth higher so that it draws over the background. The win lines, gamble odds, pay values
 * and wheel awards are computed from the rule tables while the page is built, so a page keeps the
 * values in force at that moment. Coordinates start at the screen's centre with y upwards.
 */
#include "src/scenes/help_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "src/assets/art_names.h"
#include "src/extras/gamble_picks.h"
#include "src/rules/base_data.h"
#include "src/rules/math_variant.h"
#include "src/rules/top_game_tables.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr Vec2 kScreen{1024, 768};
constexpr float kTitleY = 330;
constexpr Color kGold{1, 0.84f, 0.2f, 1};
constexpr Color kDim{0.25f, 0.2f, 0.35f, 1};
constexpr Color kBackground{0.05f, 0.03f, 0.12f, 1};

// Hangs a label on a new child node of the parent. Names may repeat among siblings, as "Pick" and
// "Symbol" do.
Label& text(GameObject& parent, std::string name, Vec3 at, std::string words, Vec2 size,
            float line_height, int depth, Color color = {1, 1, 1, 1},
            TextAlign align = TextAlign::Center) {
  auto& label = kit::label(kit::node(std::move(name), &parent, at), std::move(words), size,
                           line_height, depth, color);
  label.align = align;
  return label;
}

GameObject& page_frame(GameObject& screen, int page, int depth, std::string title) {
  auto& node = kit::node("Page" + std::to_string(page), &screen);
  kit::panel(node, kScreen, depth, kBackground);
  text(node, "Title", {0, kTitleY, 0}, std::move(title), {900, 50}, 40, depth + 1, kGold);
  return node;
}

// Fixed wording with its line breaks written in, so a change to the rules has to be made here by
// hand, unlike the tables drawn below it.
constexpr std::string_view kRules =
    "Bet sets the bet per line and Lines the number of lines played; Start takes their product\n"
    "from the credit and spins the reels. A line pays when matching symbols run from the left\n"
    "reel: three, four or five of a kind, at the pay table's value times the bet per line.\n"
    "WILD stands in for every paying symbol. Top-game symbols from the left spin the wheel,\n"
    "feature symbols open the feature select. A win goes to the bank with Start, or is\n"
    "gambled on the card ring with Auto start. Payout counts the bank into the credit.";

// One win line: the window's five reels by three rows with the rows it crosses lit.
void line_diagram(GameObject& parent, int line, Vec3 at, int depth) {
  constexpr Vec2 kCell{14, 9};
  auto& node = kit::node("Line" + std::to_string(line + 1), &parent, at);
  text(node, "Number", {0, 2 * kCell.y + 2, 0}, std::to_string(line + 1), {70, 20}, 16, depth,
       kGold);
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel)
    for (int row = 0; row < 3; ++row) {
      // The table holds, for each reel, the row the line crosses, so one cell per reel is lit. Row
      // 0 is drawn at the top.
      const bool lit = BaseData::winline_offsets[line][reel] == row;
      auto& cell = kit::node("Cell", &node, {(reel - 2) * kCell.x, (1 - row) * kCell.y, 0});
      // Two units less than the cell pitch leaves a gap between neighbouring cells.
      kit::panel(cell, {kCell.x - 2, kCell.y - 2}, depth, lit ? kGold : kDim);
    }
}

void rules_page(GameObject& page, int depth) {
  text(page, "Rules", {0, 220, 0}, std::string(kRules), {960, 150}, 18, depth, {1, 1, 1, 1},
       TextAlign::Left);
  text(page, "LinesTitle", {0, 125, 0}, "WIN LINES", {400, 30}, 24, depth, kGold);
  // Ten diagrams fill a row, 90 apart from x = -405 to 405. Line index 10 starts the second row at
  // y = -10, and there is no third row, so more than twenty lines would overlap.
  for (int line = 0; line < BaseData::BASEGAMEMAXLINES; ++line)
    line_diagram(page, line, {-405.0f + (line % 10) * 90.0f, line < 10 ? 70.0f : -10.0f, 0}, depth);
  text(page, "GambleTitle", {0, -75, 0}, "GAMBLE: WHERE THE CARD RING STOPS", {600, 30}, 24, depth,
       kGold);
  float y = -110;
  for (const GamblePick& pick : kGamblePicks) {
    int wins = 0;
    // The odds come from asking the pick about every card face, so they follow its own winning
    // rule.
    for (int card = 0; card < art::kCardFaces; ++card) wins += pick.wins(card) ? 1 : 0;
    text(page, "Pick", {-200, y, 0}, pick.name, {220, 26}, 20, depth, kGold, TextAlign::Left);
    text(page, "Pays", {0, y, 0}, "pays " + std::to_string(pick.pays) + " × the win", {220, 26}, 20,
         depth, {1, 1, 1, 1}, TextAlign::Left);
    text(page, "Odds", {220, y, 0},
         std::to_string(wins) + " of " + std::to_string(art::kCardFaces) + " cards", {220, 26}, 20,
         depth, {1, 1, 1, 1}, TextAlign::Left);
    y -= 28;
  }
}

// Columns run from five of a kind down to three, in step with the headings' 5 - column. A mask
// that is neither five nor four lands in the last column.
int oak_column(int32_t mask) {
  return mask == BaseData::WIN5OAK ? 0 : mask == BaseData::WIN4OAK ? 1 : 2;
}

// "3 symbols: 5 to 60 free games (25 on average), or a pot".
std::string top_game_line(int32_t oak) {
  const WheelFace& face = wheel_face(oak);
  int32_t low = INT32_MAX, high = 0, weight = 0;
  double mean = 0;
  for (const TABLEDEC_TAB& entry : segment_table(oak)) {
    // An entry's retval indexes the wheel face, so values outside its segments must be skipped
    // before the lookup.
    if (entry.retval < 0 || entry.retval >= NUM_TOPGAME_PRIZES) continue;
    const int32_t what = face[entry.retval].What;
    // Pots and entries of zero weight count in neither the range nor the average.
    if (what & TG_PROGRESSIVE || entry.percent == 0) continue;
    const int32_t games = what & TG_FREEGAMES;
    low = std::min(low, games);
    high = std::max(high, games);
    // The average is weighted: 5 games at weight 3 and 15 at weight 1 sum to 30 over 4, and 7.5 is
    // shown as 8.
    mean += double(games) * entry.percent;
    weight += entry.percent;
  }
  // Without a weighted free-game entry there is no range to show, and the division below would be
  // by zero.
  if (weight == 0) return "";
  return std::to_string(oak) + " symbols: " + std::to_string(low) + " to " + std::to_string(high) +
         " free games (" + std::to_string(std::lround(mean / weight)) + " on average), or a pot";
}

void pay_table_page(GameObject& page, int depth) {
  constexpr std::array<float, 3> kColumnX{-40, 110, 260};
  constexpr float kTopRow = 232, kPitch = 38;
  text(page, "Note", {0, 290, 0}, "Each win pays its value times the bet per line", {800, 26}, 20,
       depth);
  for (int column = 0; column < 3; ++column)
    text(page, "Head", {kColumnX[column], kTopRow + 30, 0},
         std::to_string(5 - column) + " of a kind", {140, 24}, 18, depth, kGold);
  std::vector<int32_t> symbols;  // rows in the table's order of first appearance
  for (const auto& row : BaseData::Wintable) {
    if (row.Type != BaseData::NORMAL) continue;
    auto at = std::find(symbols.begin(), symbols.end(), row.Symbol);
    if (at == symbols.end()) {
      const float y = kTopRow - kPitch * static_cast<float>(symbols.size());
      auto& icon = kit::node("Symbol", &page, {-220, y, 0});
      kit::sprite(icon, art::kSymbolsAtlas, art::symbol_sprite(BaseData::image_of(row.Symbol)),
                  {34, 34}, depth);
      symbols.push_back(row.Symbol);
      // push_back may move the vector's storage, so the iterator is taken again.
      at = symbols.end() - 1;
    }
    // The symbol's place in the list sets its height: the third symbol sits at 232 - 2 × 38 = 156.
    const float y = kTopRow - kPitch * static_cast<float>(at - symbols.begin());
    // The amount comes from the math variant in force, looked up by the row's Index, which also
    // names the label.
    text(page, "Pay_" + std::to_string(row.Index), {kColumnX[oak_column(row.WinMask)], y, 0},
         std::to_string(MathVariants::InForce().win_values[static_cast<size_t>(row.Index)]),
         {140, 30}, 24, depth);
  }
  // The wheel section hangs below the last symbol row, so it moves down as the table gains
  // symbols.
  float y = kTopRow - kPitch * static_cast<float>(symbols.size()) - 10;
  text(page, "WheelTitle", {0, y, 0}, "TOP-GAME WHEEL", {400, 30}, 24, depth, kGold);
  text(page, "WheelNote", {0, y - 26, 0}, "(a pot only when the pot server grants one)", {600, 24},
       17, depth);
  y -= 22;
  for (int32_t oak = 3; oak <= TOPGAMEREELS_COUNT; ++oak) {
    y -= 30;
    text(page, "Wheel" + std::to_string(oak), {0, y, 0}, top_game_line(oak), {960, 26}, 19, depth);
  }
}

void keys_page(GameObject& page, int depth, const KeyHelp& keys) {
  constexpr float kGutter = -60, kGap = 20, kKeysWidth = 300, kActionWidth = 420;
  constexpr float kTop = 280, kBottom = -290;  // above the buttons
  // Rows shrink to fit the 570 units of height: up to 19 lines keep the full pitch of 30, while 30
  // lines get 19 each. The lower bound of 1 avoids dividing by zero for an empty list.
  const float pitch = std::min(30.0f, (kTop - kBottom) / std::max<float>(1, keys.size()));
  float y = kTop;
  for (const KeyHelpLine& line : keys) {
    // Keys end at x = -70 and actions begin at -50, leaving the gap around the gutter.
    text(page, "Keys", {kGutter - kGap / 2 - kKeysWidth / 2, y, 0}, line.keys, {kKeysWidth, pitch},
         pitch * 0.7f, depth, kGold, TextAlign::Right);
    text(page, "Action", {kGutter + kGap / 2 + kActionWidth / 2, y, 0}, line.action,
         {kActionWidth, pitch}, pitch * 0.7f, depth, {1, 1, 1, 1}, TextAlign::Left);
    y -= pitch;
  }
}

}  // namespace

GameObject& build_help_page(GameObject& screen, int page, int depth, const KeyHelp& keys) {
  switch (page) {
    case 0: {
      auto& node = page_frame(screen, page, depth, "HOW TO PLAY");
      rules_page(node, depth + 1);
      return node;
    }
    case 1: {
      auto& node = page_frame(screen, page, depth, "PAY TABLE");
      pay_table_page(node, depth + 1);
      return node;
    }
    // Any other number also gives the keys page, though its node is still named after the number
    // passed in.
    default: {
      auto& node = page_frame(screen, page, depth, "KEYS");
      keys_page(node, depth + 1, keys);
      return node;
    }
  }
}

}  // namespace bv::game
