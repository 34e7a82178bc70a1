#include <array>
#include <span>
#include <string>

#include "engine/widgets/particle_emitter.h"
#include "src/assets/art_names.h"
#include "src/assets/button_art.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/game_button.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/extras/gamble_picks.h"
#include "src/scenes/gamble_lamps.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

namespace L = layout;

constexpr int kButtonDepth = 40;
constexpr int kMarkerDepth = 42;
constexpr int kPopup = 60;
constexpr Color kGold{1, 0.84f, 0.2f, 1};

// The artwork appendices follow the buttons: their names in Button order, but the auto-start
// button's, which is "06".
constexpr bool appendices_follow_buttons() {
  for (int b = 0; b < kButtonCount; ++b)
    if (b != button_index(Button::AutoStart) &&
        art::kButtonAppendix[size_t(b)] != kButtonNames[size_t(b)])
      return false;
  return art::kButtonAppendix[size_t(button_index(Button::AutoStart))] == "06";
}
static_assert(art::kButtonCount == kButtonCount);
static_assert(appendices_follow_buttons());

// Shows the gamble's choices in the hold row's place while the gamble waits for a pick: after
// the routines that light them, so a lamp is never drawn lit on a row that takes no presses.
class PanelRows : public Component {
 public:
  Weak<GameObject> HoldRow, GambleRow;

  static constexpr bool kOnlyShows = true;  // the rows are seen and pressed, never read
  void late_update() override {
    const bool gamble = gamble_lamps_on();
    if (auto* row = GambleRow.get(); row && row->active_self() != gamble) row->set_active(gamble);
    if (auto* row = HoldRow.get(); row && row->active_self() == gamble) row->set_active(!gamble);
  }
};

// A hint over a button ("PRESS START") is drawn only while that button's lamp says a press works.
class ShownWhileLit : public Component {
 public:
  Button button = Button::Start;

  void late_update() override {
    if (auto* hint = game_object().get_component<Label>())
      hint->visible = Buttons::LampState(button) != FlashState::OFF;
  }
};

// A panel button: lamp sprite at its drawn size, collider over the lamp (not its glow), toolkit
// button and GameButton telling `notify`.
GameObject& panel_button(Button id, GameObject& parent, Vec3 position, GameObject& notify) {
  auto& object = kit::node("Button_" + std::string(button_name(id)), &parent, position);
  const std::string_view appendix = art::kButtonAppendix[size_t(button_index(id))];
  auto& lamp = kit::art(object, art::kButtonsAtlas, art::button_off_sprite(appendix), kButtonDepth);
  kit::pressable(object, lamp.size - Vec2{2.f * kButtonMargin, 2.f * kButtonMargin});
  auto& button = object.add_component<GameButton>();
  button.target = &lamp;
  button.OffSprite = art::button_off_sprite(appendix);
  button.LitSprite = art::button_lit_sprite(appendix);
  button.ButtonID = id;
  button.Notify = &notify;
  return object;
}

void row(std::span<const Button> ids, GameObject& parent, float y, float x0, float spacing,
         GameObject& notify) {
  float x = x0;
  for (Button id : ids) {
    panel_button(id, parent, glass::lower(x, y), notify);
    x += spacing;
  }
}

// A glass-slide arrow calling the base game's `method`.
GameObject& slide_arrow(const char* name, const char* glyph, Vec3 at, GameObject& parent) {
  auto& object = kit::node(name, &parent, at);
  kit::panel(object, {58, 58}, kButtonDepth, {0.05f, 0.02f, 0.12f, 0.75f});
  kit::label(object, glyph, {58, 58}, 40, kButtonDepth + 1, kGold);
  kit::pressable(object, {58, 58});
  auto& press = object.add_component<UIButtonEx>();
  press.Method = name;
  return object;
}

// The developer test placement: three small buttons above each reel step it back, clear it or
// step it forward; their names start with the reel number.
GameObject& frig_buttons(GameObject& root) {
  auto& group = kit::node("FrigReels", &root);
  constexpr std::array<const char*, 3> kMethods{"OnFrigTOP", "OnFrigMID", "OnFrigBOT"};
  constexpr std::array<const char*, 3> kNames{"FrigTop", "FrigMid", "FrigBot"};
  for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) {
    const Vec3 centre = reel_layout::reel_centre(reel);
    for (int row = 0; row < 3; ++row) {
      auto& object =
          kit::node(std::to_string(reel) + kNames[row], &group,
                    {centre.x - 30 + row * 30.f, glass::lower(0, L::kReelTop - 10.f).y, 0});
      kit::panel(object, {26, 18}, 45, {0.2f + 0.3f * row, 0.8f, 0.4f, 1});
      kit::pressable(object, {26, 18});
      auto& control = object.add_component<UIButtonEx>();
      control.Method = kMethods[row];
      control.ParamVals.emplace_back();
      control.ParamVals[0].SetValue(DataTypes::SceneObject, &object);
    }
  }
  return group;
}

}  // namespace

void GameSceneBuilder::build_panel() {
  buttons_ = &kit::node("Buttons", root_);
  auto& notify = *buttons_;
  base_dash_ = &kit::node("Dash_BaseGame", root_);
  auto& base = *base_dash_;
  auto& holds = kit::node("HoldRow", &base);
  auto& nudges = kit::node("Nudges", &base);  // no game logic reads them: kept out of sight
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
    const float x = static_cast<float>(L::kReels[size_t(reel)].cx());
    const auto hold = static_cast<Button>(button_index(Button::Hold1) + reel);
    const auto nudge = static_cast<Button>(button_index(Button::Nudge1) + reel);
    panel_button(hold, holds, glass::lower(x, L::kHoldRowY), notify);
    panel_button(nudge, nudges, glass::lower(x, L::kHoldRowY), notify);

    // The lamp that offers a hold slides up onto the glass under its reel; the marker sits on
    // the reel.
    const float lamp_y = L::kReelTop + 3 * L::kCellH + 9.f;
    auto& lamp = kit::node("HoldLamp" + std::to_string(reel + 1), root_, glass::lower(x, lamp_y));
    kit::label(lamp, "▼ HOLD ▼", {130, 18}, 16, kMarkerDepth, kGold);
    lamp.add_component<TweenPosition>(glass::lower(x, lamp_y + 12), glass::lower(x, lamp_y), 0.3f);
    hold_lamps_[size_t(reel)] = &lamp;
    auto& held = kit::node("Held" + std::to_string(reel + 1), root_,
                           glass::lower(x, L::kReelTop + 3 * L::kCellH - 30.f));
    kit::art(held, art::kCabinetAtlas, "Held", kMarkerDepth);
    held_markers_[size_t(reel)] = &held;
  }
  nudges.set_active(false);

  auto& gamble = kit::node("GambleRow", &base);
  // Centred between the map toggle on the left and the options toggle on the right, clear of
  // both.
  row(kGambleButtons, gamble, L::kHoldRowY, 193, 124, notify);
  gamble.set_active(false);
  auto& rows = base.add_component<PanelRows>();
  rows.HoldRow = &holds;
  rows.GambleRow = &gamble;

  const auto& x = L::kMainRowX;
  row(std::array{Button::Help, Button::HighScores, Button::GetCredit, Button::Payout, Button::Bet,
                 Button::Line, Button::AutoStart},
      base, L::kMainRowY, float(x[0]), float(x[1] - x[0]), notify);
  panel_button(Button::Start, base, glass::lower(float(x[7]), L::kMainRowY), notify);
  // The top game's button sits on the top glass, under the wheel's right side.
  panel_button(Button::Spin, base, glass::upper(900, 712), notify);

  auto& gems = kit::node("Dash_GemTakeIt", root_);
  panel_button(Button::TakeIt, gems, glass::lower(float(x[6]), L::kMainRowY), notify);
  auto& knockouts = kit::node("Dash_Knockouts", root_);
  panel_button(Button::LeaveIt, knockouts, glass::lower(float(x[4]), L::kMainRowY), notify);
  panel_button(Button::KOTakeIt, knockouts, glass::lower(float(x[6]), L::kMainRowY), notify);

  slide_arrow("OnGoTopButton", "▲", glass::lower(40, 500), *root_);
  slide_arrow("OnGoBotButton", "▼", glass::upper(70, 712), *root_);
  frig_buttons_ = &frig_buttons(*root_);
}

void GameSceneBuilder::build_popups() {
  const Vec3 reels = reel_layout::kGroup;
  gc_win_ = &kit::node("GCWinPanel", root_, reels);
  kit::art(*gc_win_, art::kCabinetAtlas, "GCWinPanel", kPopup);
  auto number = [&](const char* name, Vec3 at, Vec2 size, float height, Color colour) {
    return &kit::label(kit::node(name, gc_win_, at), "", size, height, kPopup + 1, colour);
  };
  gc_base_ = number("BaseWin", {-116, -9, 0}, {96, 36}, 28, {1, 1, 1, 1});
  gc_mult_ = number("MultWin", {0, -9, 0}, {96, 36}, 28, {1, 1, 1, 1});
  // Each number in its own box under its caption: line win, multiplier, total.
  gc_final_ = number("FinalWin", {116, -9, 0}, {96, 36}, 24, kGold);
  // The cherries burst up from the panel and rain down round it for two and a half seconds.
  auto& cherries = kit::node("Cherries", gc_win_, {0, 40, 0}).add_component<ParticleEmitter>();
  cherries.atlas = std::string(art::kSymbolsAtlas);
  cherries.sprite_name = art::symbol_sprite(4);
  cherries.depth = kPopup + 2;
  cherries.burst = 12;
  cherries.rate = 16;
  cherries.duration = 2.5f;
  cherries.lifetime = 1.8f;
  cherries.spawn_extent = {120, 10};
  cherries.velocity_min = {-260, 180};
  cherries.velocity_max = {260, 520};
  cherries.gravity = {0, -650};
  cherries.start_size = 56;
  cherries.end_size = 40;
  cherries.end_color = {1, 1, 1, 0};
  cherries.spin_speed = 180;
  gc_cherries_ = &cherries;

  finger_ = &kit::node("FingerHelper", root_, glass::lower(float(L::kMainRowX[7]), 650));
  kit::label(*finger_, "PRESS START", {170, 24}, 20, 70, {1, 1, 0.5f, 1});
  finger_->add_component<ShownWhileLit>().button = Button::Start;

  exit_fullscreen_ = &kit::node("ExitFSButton", root_, glass::lower(1008, 16));
  kit::panel(*exit_fullscreen_, {28, 28}, 45, {0.3f, 0.3f, 0.4f, 0.9f});
  kit::label(*exit_fullscreen_, "✕", {28, 28}, 22, 46);
  kit::pressable(*exit_fullscreen_, {28, 28});

  submit_dialog_ = &kit::node("SubmitScoreDialog", root_, reels);
  kit::panel(*submit_dialog_, {460, 220}, kPopup, {0.08f, 0.04f, 0.2f, 0.96f});
  kit::label(kit::node("SubmitText", submit_dialog_, {0, 55, 0}), "SUBMIT YOUR SCORE?", {440, 40},
             30, kPopup + 1, kGold);
  panel_button(Button::SubmitYes, *submit_dialog_, {-90, -40, 0}, *buttons_);
  panel_button(Button::SubmitNo, *submit_dialog_, {90, -40, 0}, *buttons_);
  // Built hidden: nothing asks the question yet, and shown it sat over the welcome pop-up and
  // the offline alert until the cycle's first start hid it.
  submit_dialog_->set_active(false);

  // Levels are dormant: the bar is kept for when they are switched on.
  level_bar_ = &kit::node("LevelBar", root_, glass::lower(40, 440));
  kit::label(*level_bar_, "LEVEL 0", {70, 24}, 14, 30);
  level_bar_->set_active(false);
  level_awarded_ = &kit::node("LevelAwarded", root_, reels);
  kit::panel(*level_awarded_, {420, 200}, kPopup, {0.05f, 0.25f, 0.08f, 0.96f});
  awarded_level_ = &kit::label(kit::node("AwardedLevelText", level_awarded_, {0, 50, 0}), "",
                               {400, 50}, 40, kPopup + 1, kGold);
  awarded_text_ = &kit::label(kit::node("AwardedText", level_awarded_, {0, -30, 0}), "", {400, 90},
                              30, kPopup + 1);

  gamble_ = &kit::node("Gamble", root_);
}

}  // namespace bv::game
