/*
 * Builds a full-screen page over the running scene and fills it from the game history. Open
 * creates the widgets once, with blank or placeholder content, and stores weak handles to them in
 * RecallView; start, Previous and Next then all go through show, which looks up game number
 * Recalled and rewrites the widgets. The static instance allows one view at a time, and hold_
 * keeps the game cycle held from awake until Back or on_destroy releases it. RecallLines draws
 * from the cell centres copied at build time and the paid lines that show hands it.
 */
#include "src/scenes/recall_view.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/art_names.h"
#include "src/basegame/console_state.h"
#include "src/features/feature_select.h"
#include "src/features/top_game.h"
#include "src/record/game_history.h"
#include "src/scenes/recall_summary.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/win_line_display.h"

namespace bv::game {
namespace {

// Above everything the game and help scenes draw.
constexpr int kDepth = 400;
constexpr Vec2 kScreen{1024, 768};
constexpr Vec2 kCell{110, 96}, kGCCell{80, 68};
constexpr float kReelX0 = -440, kReelPitch = 120, kGCReelX = 150, kTopRowY = 190;
// Text blocks hang from these tops (a label centres its lines in its box).
constexpr float kBlocksTop = -86, kMetersTop = 180, kTextHeight = 20, kMeterHeight = 18;
constexpr size_t kMaxWinLines = 10;
constexpr size_t kMaxStepChars = 46;  // what the steps' column holds
constexpr Color kBackground{0.04f, 0.03f, 0.1f, 1};
constexpr Color kMarkRed{0.85f, 0.08f, 0.1f, 1};
constexpr Color kGold{1, 0.84f, 0.2f, 1};
constexpr Color kCellBack{0.93f, 0.91f, 0.86f, 1}, kCellPaid{1, 0.86f, 0.35f, 1};
constexpr Color kCellUnplayed{0.35f, 0.34f, 0.38f, 1};
constexpr Vec2 kButtonSize{190, 56};
constexpr float kButtonY = -340;
constexpr int kOpenerDepth = 60;  // with the help scene's own buttons

// Row 1 is the middle row, and the sixth reel's shorter cells are centred on it too: the main
// reels' rows sit at y 190, 88 and -14, the sixth reel's at 164, 88 and 12.
Vec3 cell_at(int reel, int row) {
  const bool gc = reel == RecallView::kReels - 1;
  const float x = gc ? kGCReelX : kReelX0 + kReelPitch * static_cast<float>(reel);
  const float pitch = gc ? kGCCell.y + 8 : kCell.y + 6;
  const float middle = kTopRowY - (kCell.y + 6);
  return {x, middle - pitch * static_cast<float>(row - 1), 0};
}

Label& text(GameObject& parent, std::string name, Vec3 at, Vec2 size, float line_height,
            Color color = {1, 1, 1, 1}, TextAlign align = TextAlign::Left) {
  auto& label =
      kit::label(kit::node(std::move(name), &parent, at), "", size, line_height, kDepth + 3, color);
  label.align = align;
  return label;
}

// `text` on `label` with its first line at `top`.
void set_block(Label& label, std::string text, float top) {
  // A label's box is centred on its position, so the centre moves down by half the text's height
  // to hold the first line still whatever the line count. Five lines of height 18 take 108 units,
  // so a top of 180 puts the centre at 126. The count must come before the text is moved away.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  constexpr float kLinePitch = 1.2f;  // the font's line spacing, in line heights
  label.game_object().transform.local_position.y =
      top - static_cast<float>(lines) * label.line_height * kLinePitch / 2;
  label.text = std::move(text);
}

// "RECALL" across the top, and again in each corner, so a recalled game is never taken for a
// live one.
void marks(GameObject& view) {
  auto& banner = kit::node("RecallBanner", &view, {0, 344, 0});
  kit::panel(banner, {1024, 64}, kDepth + 1, kMarkRed);
  kit::label(banner, "RECALL", {600, 60}, 50, kDepth + 2);
  for (const float x : {-430.0f, 430.0f}) {
    kit::label(kit::node("RecallCorner", &view, {x, -300, 0}), "RECALL", {150, 30}, 26, kDepth + 3,
               kMarkRed);
  }
}

void build_window(GameObject& page, RecallView& view) {
  auto& lines_object = kit::node("RecallLines", &page);
  auto& lines = lines_object.add_component<RecallLines>();
  lines.depth = kDepth + 4;
  for (int reel = 0; reel < RecallView::kReels; ++reel) {
    const bool gc = reel == RecallView::kReels - 1;
    for (int row = 0; row < 3; ++row) {
      auto& cell =
          kit::node("Cell" + std::to_string(reel) + std::to_string(row), &page, cell_at(reel, row));
      view.CellBacks[reel][row] = &kit::panel(cell, gc ? kGCCell : kCell, kDepth + 2, kCellBack);
      const Vec2 art = (gc ? kGCCell : kCell) * 0.92f;
      view.Cells[reel][row] = &kit::sprite(kit::node("Symbol", &cell), art::kSymbolsAtlas,
                                           art::symbol_sprite(0), art, kDepth + 3);
      // RecallLines has room for the five main reels only; the sixth is on no win line, and
      // storing its cell would write past the array.
      if (!gc) lines.Cells[reel][row] = cell_at(reel, row);
    }
  }
  view.Lines = &lines;
}

void build_texts(GameObject& page, RecallView& view) {
  view.Which = &text(page, "Which", {0, 292, 0}, {980, 30}, 24, kGold, TextAlign::Center);
  view.Played = &text(page, "Played", {0, 260, 0}, {980, 26}, 20, {1, 1, 1, 1}, TextAlign::Center);
  view.LineWins = &text(page, "LineWins", {-230, 0, 0}, {500, 260}, kTextHeight);
  view.Steps = &text(page, "Steps", {260, 0, 0}, {480, 260}, kTextHeight);
  // Three columns from these left edges: the meters' names, before, after.
  constexpr float kNamesLeft = 208, kBeforeLeft = 352, kAfterLeft = 440, kWidth = 72;
  // Labels are placed by their centre, so a left edge of 352 and a width of 72 give x 388. The y
  // stays 0 here because set_block sets it with the text.
  const auto column = [&page](const char* name, float left, float width, Color color,
                              float height = kMeterHeight) -> Label& {
    return text(page, name, {left + width / 2, 0, 0}, {width, 130}, height, color);
  };
  constexpr float kHeadHeight = 15;
  set_block(column("BeforeHead", kBeforeLeft, kWidth, kGold, kHeadHeight), "BEFORE",
            kMetersTop + 24);
  set_block(column("AfterHead", kAfterLeft, kWidth, kGold, kHeadHeight), "AFTER", kMetersTop + 24);
  set_block(column("MetersNames", kNamesLeft, kBeforeLeft - kNamesLeft, kGold),
            "Credit\nBank\nWin\nFree games\nGC multiplier", kMetersTop);
  view.Before = &column("Before", kBeforeLeft, kWidth, {1, 1, 1, 1});
  view.After = &column("After", kAfterLeft, kWidth, {1, 1, 1, 1});
}

// The order must match the names in the MetersNames column, since the rows line up only by line
// number.
std::string meters_text(const GameMeters& m) {
  return std::to_string(m.credit) + "\n" + std::to_string(m.bank) + "\n" + std::to_string(m.win) +
         "\n" + std::to_string(m.free_games) + "\n" + std::to_string(m.gc_multiplier);
}

// "Line 7: 3 CHERRY pays 40".
std::string line_win_text(const LineWin& w, const GameRecord& r) {
  const auto& row = BaseData::Wintable[static_cast<size_t>(w.row)];
  // Each set bit of the mask counts as one matching symbol, so 0b00111 reads as 3.
  const int oak = std::popcount(static_cast<uint32_t>(row.WinMask));
  std::string text = "Line " + std::to_string(w.line) + ": " + std::to_string(oak) + " " +
                     symbol_name(row.Symbol) + " pays " + std::to_string(w.pays);
  if (w.line == 1 && r.sixth_reel && r.gc_applied > 1)
    text += " (GC x" + std::to_string(r.gc_applied) + ")";
  return text;
}

std::string wins_text(const RecalledGame& g) {
  if (g.line_wins.empty()) return "No line win";
  std::string text;
  for (size_t i = 0; i < g.line_wins.size() && i < kMaxWinLines; ++i)
    text += line_win_text(g.line_wins[i], g.record) + "\n";
  if (g.line_wins.size() > kMaxWinLines)
    text += "and " + std::to_string(g.line_wins.size() - kMaxWinLines) + " more lines\n";
  return text + "Reels won " + std::to_string(g.line_total());
}

std::string played_text(const GameRecord& r) {
  const std::string stake = r.free_game ? "Free game" : "Stake " + std::to_string(r.stake);
  return stake + "   Bet " + std::to_string(r.bet) + " per line, 20 lines, sixth reel " +
         (r.sixth_reel ? "on" : "off") + "   GC multiplier at the start " +
         std::to_string(r.gc_multiplier);
}

std::string steps_text(const RecalledGame& g) {
  std::string text;
  for (std::string line : step_lines(g)) {
    // Keeps 43 characters and adds three dots, 46 in all, so a long step stays within the column.
    if (line.size() > kMaxStepChars) line.replace(kMaxStepChars - 3, std::string::npos, "...");
    text += line + "\n";
  }
  const int32_t won = g.after.bank - g.record.before.bank;
  return text + "Banked " + std::to_string(won);
}

void set_text(const Weak<Label>& label, std::string text) {
  if (auto* l = label.get()) l->text = std::move(text);
}

void set_block(const Weak<Label>& label, std::string text, float top) {
  if (auto* l = label.get()) set_block(*l, std::move(text), top);
}

}  // namespace

void RecallLines::draw(Canvas& canvas) const {
  // Cells are in this object's units, so they are taken to world space at each draw and the
  // strokes follow the view when a parent is scaled or moved.
  const Mat4 to_world = game_object().world_matrix();
  const float unit = game_object().world_scale().y;
  for (const int line : PaidLines) {
    std::array<Vec3, BaseData::BASEGAMEREELS_COUNT> points;
    for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
      const int row = BaseData::winline_offsets[line - 1][reel];
      points[static_cast<size_t>(reel)] =
          to_world.transform_point(Cells[static_cast<size_t>(reel)][static_cast<size_t>(row)]);
    }
    stroke_win_line(canvas, points, line, unit, alpha);
  }
}

bool RecallView::MayOpen() {
  // Open itself checks only Showing, so callers must ask this first; the opener button does so
  // both in its live test and on the click.
  return !Showing() && !GameInProgress::InProgress() && !CycleFlags::PauseFlow;
}

void RecallView::Open() {
  if (Showing()) return;
  auto& root = kit::node("RecallView", World::find("UIRoot"));
  root.add_component<Anchor>();  // the middle of the screen, on either glass
  auto& view = root.add_component<RecallView>();
  auto& blocker = kit::node("Backdrop", &root);
  kit::panel(blocker, kScreen * 2, kDepth, kBackground);
  kit::pressable(blocker, kScreen * 2);  // touches stop here, not on the scene under it
  marks(root);
  auto& page = kit::node("Page", &root);
  view.Page = &page;
  build_window(page, view);
  build_texts(page, view);
  // Hung on the root and not on the page, which show hides when there is no game. The buttons are
  // on the root too, so Back still works then.
  view.Empty = &text(root, "Empty", {0, 40, 0}, {900, 40}, 30, kGold, TextAlign::Center);
  // The button callbacks hold a weak handle, so a click that arrives after the view is destroyed
  // does nothing instead of reaching a dead pointer.
  Weak<RecallView> handle = &view;
  const auto call = [handle](void (RecallView::*method)()) {
    return [handle, method] {
      if (auto* v = handle.get()) (v->*method)();
    };
  };
  kit::button(root, "RecallPrevious", {-260, kButtonY, 0}, "PREVIOUS", kButtonSize, kDepth + 2,
              call(&RecallView::Previous));
  kit::button(root, "RecallNext", {0, kButtonY, 0}, "NEXT", kButtonSize, kDepth + 2,
              call(&RecallView::Next));
  kit::button(root, "RecallBack", {260, kButtonY, 0}, "BACK", kButtonSize, kDepth + 2,
              call(&RecallView::Back));
}

void RecallView::awake() {
  instance = this;
  hold_.emplace("recall");
}

void RecallView::start() {
  show();
}

void RecallView::on_destroy() {
  // Covers a view destroyed without Back, and repeats harmlessly after it. The comparison keeps an
  // old view's late destruction from clearing a newer view's instance.
  hold_.reset();
  if (instance == this) instance = nullptr;
}

void RecallView::Previous() {
  // Numbers grow with age: with 3 games stored, Previous stops at 3, and with none the test 1 >= 0
  // stops it at once.
  if (Recalled >= static_cast<int>(GameHistory::Games().size())) return;
  ++Recalled;
  show();
}

void RecallView::Next() {
  if (Recalled <= 1) return;
  --Recalled;
  show();
}

void RecallView::Back() {
  // The hold and the instance are given up here and not left to on_destroy, so this view's hold is
  // gone and Showing is false as soon as Back returns, whenever the object is really removed.
  hold_.reset();
  if (instance == this) instance = nullptr;
  World::destroy(&game_object());
}

void RecallView::show() {
  const RecalledGame* g = GameHistory::Recall(Recalled);
  if (auto* page = Page.get()) page->set_active(g != nullptr);
  set_text(Empty, g ? "" : "No finished game to recall yet");
  if (!g) return;
  const GameRecord& r = g->record;
  const auto count = GameHistory::Games().size();
  set_text(Which, "Game " + std::to_string(r.game) + "   " + utc_text(r.started) + "   " +
                      std::to_string(Recalled) + " of " + std::to_string(count) +
                      (Recalled == 1 ? ", the latest" : "") + "   Math " + r.math_variant);
  set_text(Played, played_text(r));
  std::vector<int> paid;
  for (int reel = 0; reel < kReels; ++reel) {
    for (int row = 0; row < 3; ++row) {
      if (auto* cell = Cells[reel][row].get())
        cell->sprite_name = art::symbol_sprite(BaseData::image_of(g->window[reel][row]));
    }
  }
  std::array<std::array<bool, 3>, kReels> lit{};
  // The symbols that started the top game or the feature, lit as the game lit them.
  for (const auto& [step, symbol] : {std::pair{TopGame::kDrawStep, BaseData::SYM_TOPGAME},
                                     std::pair{FeatureSelect::kChosenStep, BaseData::SYM_FEAT}}) {
    const bool played = std::any_of(r.steps.begin(), r.steps.end(),
                                    [name = step](const GameStep& s) { return s.name == name; });
    // The scan gives the symbol's row on each of the first count reels: with a count of 3, reels 0
    // to 2 light one cell each. The loop is skipped when the step was never drawn, so symbols that
    // started nothing stay unlit.
    const LeadingSymbols scan = leading(*g, symbol);
    for (int reel = 0; played && reel < scan.count; ++reel) lit[reel][scan.found[reel]] = true;
  }
  for (const LineWin& w : g->line_wins) {
    paid.push_back(w.line);
    // Lights the line's cell on all five main reels, even when only three symbols paid.
    for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel)
      lit[reel][BaseData::winline_offsets[w.line - 1][reel]] = true;
  }
  for (int reel = 0; reel < kReels; ++reel) {
    // A sixth reel that was not played is greyed whatever lit says, though its symbols are still
    // drawn.
    const bool unplayed = reel == kReels - 1 && !r.sixth_reel;
    for (int row = 0; row < 3; ++row) {
      if (auto* back = CellBacks[reel][row].get())
        back->color = unplayed ? kCellUnplayed : lit[reel][row] ? kCellPaid : kCellBack;
    }
  }
  // Replaced even when empty, which removes the strokes of the game shown before.
  if (auto* lines = Lines.get()) lines->PaidLines = std::move(paid);
  set_block(LineWins, wins_text(*g), kBlocksTop);
  set_block(Steps, steps_text(*g), kBlocksTop);
  set_block(Before, meters_text(r.before), kMetersTop);
  set_block(After, meters_text(g->after), kMetersTop);
}

void add_recall_opener(GameObject& root, const char* caption, Vec3 at) {
  const auto open = [] {
    if (RecallView::MayOpen()) RecallView::Open();
  };
  bv::UIButton* opener = nullptr;
  if (caption) {
    opener = &kit::button(root, "RecallOpen", at, caption, kButtonSize, kOpenerDepth, open);
  } else {
    auto& node = kit::node("RecallOpen", &root, at);
    kit::pressable(node, {0, 0});  // no area: only its key presses it
    // The press area above brings the UIButton with it, so the button is fetched here to receive
    // its click.
    opener = node.get_component<bv::UIButton>();
    opener->on_click = open;
  }
  opener->live = [] { return RecallView::MayOpen(); };
}

}  // namespace bv::game
