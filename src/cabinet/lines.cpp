/*
 * Keeps the selected stake entry and brings the panel into line with it: marks, number label,
 * sixth-reel aperture, sounds, total bet and stored setting. start() restores the entry and builds
 * the highlight boxes; later WaitStart() or SetIndex() changes idx and apply_choice() carries the
 * change through. Value does not stay at 25 here: opening the sixth reel cuts it to 20, and
 * Reel6Active stands for the other five units. WaitStart() also steps the cycling display, whose
 * static state is shared with Highlight() and CycleStop().
 */
#include "src/cabinet/lines.h"

#include <bit>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/core/cycle_flags.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

void set_shown(const Weak<GameObject>& object, bool on) {
  if (auto* o = object.get()) o->set_active(on);
}

// Guards both the winline_offsets index and the shifts of CycleMask; CycleLineIdx may be -1 before
// the first line or 20 and more after the last.
bool is_line(int32_t index) {
  return index >= 0 && index < Lines::kLines;
}

// The line choice of `units` stake units is the one with the sixth reel.
bool with_sixth_reel(int32_t units) {
  return units == Lines::kLines + Lines::kSixthReelExtraUnits;
}

}  // namespace

// Entry 1 has an empty LineEMasks value, so switching to it frames no lines in the cycling
// display.
Lines::Lines()
    : LineMasks{BaseData::LINE1TO20, BaseData::LINE2TO20}, LineEMasks{BaseData::ELINE1TO20, 0} {}

int32_t Lines::LinesGetMask() {
  return instance ? instance->LineMasks[instance->idx] : 0;
}

// Prices the entry from LineVals, not Value, which has lost the sixth reel's units. At a bet of 10
// entry 0 needs 200 and entry 1 needs 250, so a credit of 220 allows only entry 0. The caller must
// pass a valid entry.
bool Lines::LineAllowed(int32_t entry) {
  return instance && Credit::ValueGet() >= instance->LineVals[entry] * Bet::ValueGet();
}

bool Lines::LineChangeAllowed() {
  if (!instance) return false;
  for (int i = 0; i < kEntries; ++i) {
    if (i != instance->idx && LineAllowed(i)) return true;
  }
  return false;
}

bool Lines::WaitStart() {
  if (!instance || CycleFlags::StakeLocked) return false;
  Lines& self = *instance;
  CycleLines(false);
  const int32_t before = self.idx;
  if (Buttons::Inputs[button_index(Button::Line)]) {
    // The press is used up even when no other entry can be paid for; otherwise it would act later,
    // once the credit had grown.
    Buttons::Inputs[button_index(Button::Line)] = false;
    // Starts at 1 to skip the current entry and wraps round: from entry 1 the next is (1 + 1) % 2
    // = 0.
    for (int tries = 1; tries < kEntries; ++tries) {
      const int32_t next = (before + tries) % kEntries;
      if (LineAllowed(next)) {
        self.idx = next;
        break;
      }
    }
  }
  if (self.idx == before) return false;
  self.apply_choice();
  CycleMask = self.LineEMasks[self.idx];
  CycleLines(true);
  return true;
}

// Selecting the current entry again returns early, so it plays no sound and writes no setting.
// Unlike WaitStart(), a change made here does not start the cycling display.
void Lines::SetIndex(int32_t entry) {
  if (!instance || entry < 0 || entry >= kEntries || entry == instance->idx) return;
  instance->idx = entry;
  instance->apply_choice();
}

void Lines::apply_choice() {
  // Value is 25 for entry 1 only until open_sixth_reel() cuts it to 20, so the label and total bet
  // are refreshed after that branch, when Value and Reel6Active agree.
  Value = LineVals[idx];
  if (with_sixth_reel(Value)) {
    open_sixth_reel();
  } else {
    close_sixth_reel(Reel6Active);
  }
  show_value();
  show_marks(LineVals[idx]);
  TotalBet::ValueUpdate();
  SettingsStore::get().set_int("LinesIdx", idx);
}

void Lines::Highlight(int32_t winline, bool state, int32_t reels) {
  if (!is_line(winline)) return;
  for (int reel = 0; reel < kBoxReels; ++reel) {
    // winline_offsets gives the line's row on each reel. Cells on reels outside the mask are
    // switched off, not left as they were: reels = 7 lights the first three reels and darkens the
    // line's cells on the last two.
    set_box(reel, BaseData::winline_offsets[winline][reel], state && (reels & (1 << reel)));
  }
  // Unframing clears FramedLine only for the line it names, so after framing 3 and then 7,
  // unframing 3 leaves 7 recorded.
  if (state) {
    FramedLine = winline;
  } else if (FramedLine == winline) {
    FramedLine = -1;
  }
}

void Lines::CycleLines(bool changed) {
  const double now = Time::time();
  if (changed) {
    if (is_line(CycleLineIdx)) Highlight(CycleLineIdx, false);
    const int32_t first = CycleMask ? std::countr_zero(static_cast<uint32_t>(CycleMask)) : kLines;
    CycleLineIdx = first - 1;
    CycleTime = now;
    CycleEnabled = true;
    return;
  }
  if (!CycleEnabled || !Time::reached(CycleTime)) return;
  CycleTime = now + kCycleStep;
  if (is_line(CycleLineIdx)) {
    Highlight(CycleLineIdx, false);
    // Clearing the bit means a line is framed once per change. A line whose bit is not set still
    // takes a 0.75 second step, with nothing framed.
    CycleMask &= ~(1 << CycleLineIdx);
  }
  CycleLineIdx += 1;
  if (CycleLineIdx < kLines && (CycleMask & (1 << CycleLineIdx))) Highlight(CycleLineIdx, true);
}

void Lines::CycleStop() {
  // Does nothing unless the cycle is on, so boxes framed by Highlight() alone stay lit.
  if (!CycleEnabled) return;
  for (int reel = 0; reel < kBoxReels; ++reel) {
    for (int row = 0; row < kBoxRows; ++row) set_box(reel, row, false);
  }
  FramedLine = -1;
  CycleEnabled = false;
}

void Lines::SetMaximum() {
  if (!instance) return;
  Lines& self = *instance;
  self.idx = kEntries - 1;
  SettingsStore::get().set_int("LinesIdx", self.idx);
  self.Value = self.LineVals[self.idx];
  // Worked out before open_sixth_reel() lowers Value to 20, after which the test for 25 would
  // fail.
  const int32_t marks = with_sixth_reel(self.Value) ? kLines : self.LineVals[self.idx];
  if (with_sixth_reel(self.Value)) self.open_sixth_reel();
  self.show_value();
  for (int n = 0; n < marks && n < kLineSlots; ++n) {
    if (auto* mark = self.LineSprites[n].get()) {
      if (auto* sprite = mark->get_component_in_children<Sprite>(true)) sprite->set_enabled(true);
    }
  }
}

void Lines::CreateSprite(GameObject* panel, const std::string& uiatlas, Weak<Sprite>& spr,
                         const std::string& spritename, Vec3 pos, int depth) {
  auto& object = World::create(spritename, panel);
  auto& sprite = object.add_component<Sprite>();
  sprite.atlas = uiatlas;
  sprite.sprite_name = spritename;
  sprite.depth = depth;
  // The lookup takes no arguments, so atlas and name are set first. Without a frame the sprite
  // keeps its default size.
  if (const auto* frame = sprite.frame()) {
    sprite.size = {static_cast<float>(frame->rect.w), static_cast<float>(frame->rect.h)};
  }
  object.set_world_position(pos);
  spr = &sprite;
}

void Lines::start() {
  if (!claim_singleton(instance, this)) return;
  idx = SettingsStore::get().get_int("LinesIdx", 0);
  if (idx < 0 || idx >= kEntries) idx = 0;  // a damaged setting falls back to twenty lines
  Value = LineVals[idx];
  show_value();
  // Finds the marks and hides them all, so it has to run before open_sixth_reel() and show_marks()
  // turn some back on.
  find_marks();
  Reel6Active = false;
  // Puts the aperture at the start of its movement, so that a restored sixth reel opens from
  // closed.
  for (auto* tween : {AppatureTopTween.get(), AppatureBotTween.get()}) {
    if (tween) tween->sample(0);
  }
  if (with_sixth_reel(Value)) {
    open_sixth_reel();
    // The label was written with 25 above; opening has since cut Value to 20.
    show_value();
    show_marks(kLines);
  } else {
    show_marks(LineVals[idx]);
  }
  create_boxes();
  CycleTime = Time::time();
  CycleLineIdx = -1;
  CycleMask = 0;
  CycleEnabled = false;
  FramedLine = -1;
}

void Lines::reset() {
  instance = nullptr;
  Reel6Active = false;
  CycleTime = 0;
  CycleLineIdx = -1;
  CycleMask = 0;
  CycleEnabled = false;
}

void Lines::find_marks() {
  // Object names count from 1 and slots from 0, so "Line1" goes to slot 0. Slots 20 to 24 stay
  // empty.
  for (int n = 1; n <= kLines; ++n) {
    LineSprites[n - 1] = World::find("Line" + std::to_string(n));
    set_shown(LineSprites[n - 1], false);
  }
  Line1G = World::find("Line1G");
  Line1GPan = World::find("Line1GPan");
  set_shown(Line1G, false);
  set_shown(Line1GPan, false);
}

void Lines::create_boxes() {
  for (int reel = 0; reel < kBoxReels; ++reel) {
    // Reel numbers in the cell names count from 0 but rows from 1: reel 2, row 0 is "2Pos1". A
    // missing cell puts its box at the origin.
    for (int row = 0; row < kBoxRows; ++row) {
      // The cell's highlight emitter sits on the window slot of that row.
      const auto* cell = World::find(std::to_string(reel) + "Pos" + std::to_string(row + 1));
      const Vec3 p = cell ? cell->world_position() : Vec3{};
      BoxPos = {p.x, p.y, 0};
      CreateSprite(Panel2d.get(), AppatureBoxUIAtlas, AppatureBoxSprites[reel][row], "LineBox",
                   BoxPos, 50);
      set_box(reel, row, false);
    }
  }
}

void Lines::open_sixth_reel() {
  // The extra five units move from Value to Reel6Active, so StakeUnits() still gives 20 + 5 = 25.
  Value = kLines;
  Reel6Active = true;
  set_shown(Line1GPan, true);
  set_shown(Line1G, true);
  for (auto* tween : {AppatureTopTween.get(), AppatureBotTween.get()}) {
    if (tween) tween->play_forward();
  }
  Sounds::PlaySFX(SFX_GCOpen);
}

// The flag is passed by value, so it keeps the earlier state after Reel6Active is cleared. It
// picks between the closing movement with its sound and the plain change sound.
void Lines::close_sixth_reel(bool was_open) {
  if (was_open) {
    for (auto* tween : {AppatureTopTween.get(), AppatureBotTween.get()}) {
      if (tween) tween->play_reverse();
    }
    Sounds::PlaySFX(SFX_GCClose);
  } else {
    Sounds::PlaySFX(SFX_Changed);
  }
  Reel6Active = false;
  set_shown(Line1GPan, false);
  set_shown(Line1G, false);
}

void Lines::show_marks(int32_t count) {
  for (int n = 0; n < kLines; ++n) set_shown(LineSprites[n], n < count);
}

void Lines::show_value() {
  if (auto* label = SpriteDisplay.get()) label->text = std::to_string(Value);
}

void Lines::set_box(int reel, int row, bool on) {
  if (!instance) return;
  if (auto* box = instance->AppatureBoxSprites[reel][row].get()) box->set_enabled(on);
}

}  // namespace bv::game
