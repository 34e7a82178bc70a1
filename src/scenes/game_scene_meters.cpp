#include <string>

#include "src/assets/art_names.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/session_meter.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

namespace L = layout;

constexpr int kPlateDepth = 30;
constexpr int kNumberDepth = 32;
constexpr Color kNumber{1, 0.93f, 0.45f, 1};
constexpr Color kCreditNumber{0.55f, 0.95f, 1, 1};
constexpr Color kWinNumber{1, 0.55f, 0.45f, 1};
constexpr Color kBankNumber{0.5f, 1, 0.55f, 1};
constexpr const char* kFreeGamesHint = "AUTO START\nplays them";

// The small meters at the top of the glass are framed a little taller than their rects.
constexpr L::Rect top_frame(L::Rect r) {
  // Growing the height by twice the upward shift keeps the centre: y 100 and h 40 become 92 and
  // 56, still centred on 120.
  return {r.x, r.y - 8, r.w, r.h + 16};
}

}  // namespace

GameSceneBuilder::MeterLook GameSceneBuilder::meter(const char* name, const L::Rect& frame,
                                                    GameObject& parent) {
  const L::Rect window = L::meter_window(frame);
  MeterLook look;
  look.object = &kit::node(name, &parent, glass::centre(frame));
  // A child's position is relative to its parent, which sits at the frame's centre, so this passes
  // the window's offset from that centre, not its place on the glass.
  auto& number = kit::node(std::string(name) + "Value", look.object,
                           glass::centre(window) - glass::centre(frame));
  const float height = window.h * 0.82f;
  look.label =
      &kit::label(number, "0", {window.w - 8.f, float(window.h)}, height, kNumberDepth, kNumber);
  return look;
}

void GameSceneBuilder::build_meters() {
  auto& strip = kit::node("Meters", root_);
  credit_ = meter("Credit", L::kMeterCredit, strip);
  credit_.label->color = kCreditNumber;
  credit_val_ = meter("CreditVal", top_frame(L::kCreditValue), strip);
  // The bank and the win meter share one window; BringToFront picks which one shows.
  bank_ = meter("Bank", L::kMeterBankWin, strip);
  bank_.plate = &kit::art(*bank_.object, art::kCabinetAtlas, "Meter_Bank", kPlateDepth);
  bank_.label->color = kBankNumber;
  win_ = meter("Win", L::kMeterBankWin, strip);
  win_.plate = &kit::art(*win_.object, art::kCabinetAtlas, "Meter_Win", kPlateDepth);
  win_.label->color = kWinNumber;
  bet_ = meter("Bet", L::kMeterBet, strip);
  lines_ = meter("Lines", L::kMeterLines, strip);
  total_ = meter("TotalBet", L::kMeterTotalBet, strip);
  gc_ = meter("GCMultiplier", L::kMeterGC, strip);

  // Free games: one count at the top of the glass, one on the red surround's tab while any
  // remain, on the surround's top edge under the count at the top (clear of it).
  free_top_ = meter("FreeGames", top_frame(L::kFreeGamesTop), strip);
  auto& free_panel =
      kit::node("FreeGamesPanel", root_, glass::lower(L::kGCReel.cx(), L::kReelTop + 8));
  kit::panel(free_panel, {110, 34}, kPlateDepth, {0.6f, 0.02f, 0.06f, 0.95f});
  free_bottom_ = &kit::label(kit::node("FreeGamesLeft", &free_panel), "0", {100, 30}, 26,
                             kNumberDepth, {1, 1, 1, 1});
  // Under the tab, shown with it: a player need not press START for each free game.
  auto& hint = kit::node("FreeGamesHint", &free_panel, {0, -35, 0});
  kit::panel(hint, {110, 34}, kPlateDepth, {0.6f, 0.02f, 0.06f, 0.95f});
  kit::label(hint, kFreeGamesHint, {106, 32}, 14, kNumberDepth, {1, 0.9f, 0.6f, 1});

  build_session_meter(strip);

  auto& comms = kit::node("CommsLabel", root_, glass::centre(L::kComms));
  comms_ = &kit::label(comms, "", {L::kComms.w - 24.f, L::kComms.h - 10.f}, 28, kNumberDepth,
                       {1, 0.95f, 0.75f, 1});
  comms.add_component<CommsLine>().CommsLabel = comms_;
}

void GameSceneBuilder::build_session_meter(GameObject& parent) {
  const L::Rect& r = L::kSessionMeter;
  auto& object = kit::node("SessionMeter", &parent, glass::centre(r));
  kit::panel(object, glass::size(r), kPlateDepth, {0.04f, 0.04f, 0.1f, 0.85f});
  // Each caption and value takes a quarter of the width: with r.w 400, field x -100 puts its
  // caption at -150 and its value at -50, and x 100 puts them at 50 and 150, so the four cells
  // fill the panel without overlapping.
  const float quarter = r.w / 4.f, text = r.h * 0.75f;
  const Vec2 cell{quarter, float(r.h)};
  auto field = [&](const char* name, float x, const char* caption, Color colour) -> Label& {
    kit::label(kit::node(std::string(name) + "Caption", &object, {x - quarter / 2, 0, 0}), caption,
               cell, text, kNumberDepth, {0.8f, 0.8f, 0.9f, 1});
    return kit::label(kit::node(name, &object, {x + quarter / 2, 0, 0}), "", cell, text,
                      kNumberDepth, colour);
  };
  auto& meter = object.add_component<SessionMeter>();
  meter.TimeDisplay = &field("SessionTime", -quarter, "SESSION", kNumber);
  meter.SpriteDisplay = &field("SessionNet", quarter, "NET", kNumber);
}

}  // namespace bv::game
