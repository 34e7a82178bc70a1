/*
 * Drives six reels as step counters turning over symbol strips. A spin passes through SetSpin,
 * which draws a travel into Dist, then StartSpin, which converts Dist into frame steps and zeroes
 * it, so the coming stop must be read (Stops, GetSymbol) between the two. From then on update
 * moves the reels through run, end step and bounce, and PositionReels derives SymPos and the drawn
 * slots from CurPos. CurPos counts steps and SymPos counts symbols, and a forward spin raises the
 * first while lowering the second. The reel state is static; tones and picture names come from the
 * scene instance.
 */
#include "src/basegame/base_reels.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/gen.h"
#include "src/rules/math_variant.h"

namespace bv::game {
namespace {

constexpr int32_t kFirstTravel = 2;
constexpr int32_t kTravelMin = 4, kTravelMaxExclusive = 12;
// Counted in steps, not symbols. step_reel takes off one step per update, so a bounce lasts ten
// updates and one more to reach REEL_STOPPED.
constexpr int32_t kBounce = 10;

// Loading and saving must build the same key (Curpos0 for the first reel), or a stored position is
// not found again.
std::string curpos_key(int32_t reel) {
  return "Curpos" + std::to_string(reel);
}

// The % operator keeps the sign of the dividend, so a negative remainder is lifted by one length:
// -1 on a strip of 30 gives 29. Callers add in 64 bits before wrapping, and length must be above
// zero.
int32_t wrapped(int64_t pos, int32_t length) {
  const int64_t m = pos % length;
  return static_cast<int32_t>(m < 0 ? m + length : m);
}

std::array<BaseReels::Reel_Struct, BaseData::MAXGAMEREELS_COUNT> fresh_reels() {
  using R = BaseReels;
  // Array index and ReelNumber must agree, because the methods use a reel's number to index
  // ReelData.
  return {R::Reel_Struct(0, 0, BaseData::kStripLength, R::kMainSteps, R::kMainMove),
          R::Reel_Struct(1, 0, BaseData::kStripLength, R::kMainSteps, R::kMainMove),
          R::Reel_Struct(2, 0, BaseData::kStripLength, R::kMainSteps, R::kMainMove),
          R::Reel_Struct(3, 0, BaseData::kStripLength, R::kMainSteps, R::kMainMove),
          R::Reel_Struct(4, 0, BaseData::kStripLength, R::kMainSteps, R::kMainMove),
          R::Reel_Struct(5, 0, BaseData::kGCStripLength, R::kGCSteps, R::kGCMove)};
}

// A fresh save's reels stand on these strip positions (top rows): a window that pays on no line
// and starts nothing, so the first screen shows no prize that was never won.
constexpr std::array<int32_t, BaseData::MAXGAMEREELS_COUNT> kFreshStops{0, 1, 2, 3, 4, 0};

// Converts a stop to steps, which run against the strip: stop 2 on a main reel becomes 165 *
// (length - 2), from which start works out SymPos 2. Stop 0 would give a full length, which wraps
// to step 0.
int32_t fresh_position(int32_t reel) {
  const auto& r = BaseReels::ReelData[static_cast<size_t>(reel)];
  return r.StepsPerSymbol *
         wrapped(r.Symsperreel - kFreshStops[static_cast<size_t>(reel)], r.Symsperreel);
}

const MethodTable<BaseReels> kMethods{
    {"OnFrigTOP", &BaseReels::OnFrigTOP},
    {"OnFrigMID", &BaseReels::OnFrigMID},
    {"OnFrigBOT", &BaseReels::OnFrigBOT},
};

}  // namespace

std::array<BaseReels::Reel_Struct, BaseData::MAXGAMEREELS_COUNT> BaseReels::ReelData =
    fresh_reels();

BaseReels::Reel_Struct::Reel_Struct(int32_t reelnumber, int32_t curpos, int32_t symsperreel,
                                    int32_t SymYS, int32_t movesize)
    : ReelNumber(reelnumber),
      CurPos(curpos),
      SymPos(curpos),
      Dist(0),
      Symsperreel(symsperreel),
      Delay(0),
      StepsPerReel(SymYS * symsperreel),
      State(REEL_STOPPED),
      BounceAdj(0),
      StepsPerSymbol(SymYS),
      BounceDist(0),
      MoveSize(movesize),
      RunSteps(0),
      EndStepSize(0),
      Direction(1),
      Blurred(false),
      ReelBit(BaseData::RL1 << reelnumber) {}

// SetSpin reads spin50 without clearing it, so the whole-turn spins of a test placement go on
// until this is called.
void BaseReels::GSTART() {
  if (instance) instance->spin50 = false;
}

void BaseReels::SetSpin(int32_t spinmask) {
  // The travel is a running total, which makes later reels stop later: draws of 5 and 6 send the
  // first two spinning reels 7 and 13 symbols.
  int32_t a = kFirstTravel;
  for (auto& reel : ReelData) {
    // A reel outside the mask keeps its Dist and adds nothing to the total.
    if ((spinmask & reel.ReelBit) == 0) continue;
    if (instance && instance->spin50) {
      // One whole revolution ends on the symbol it began with, so the placed window comes back.
      a = reel.Symsperreel;
    } else {
      a += Random::range(kTravelMin, kTravelMaxExclusive);
    }
    reel.Dist = a;
  }
  Pred();
}

void BaseReels::StartSpin() {
  Suspense = true;
  for (auto& reel : ReelData) {
    if (reel.Dist == 0) continue;
    const int32_t a = std::abs(reel.StepsPerSymbol * reel.Dist);
    reel.BounceAdj = 0;
    // Splits the travel into full moves and a remainder. Seven symbols on a main reel are 1155
    // steps: 16 moves of 70 and an end step of 35.
    reel.RunSteps = a / reel.MoveSize;
    reel.EndStepSize = a % reel.MoveSize;
    reel.Delay = 0;
    reel.State = REEL_SPINNING;
    const bool forward = reel.Dist >= 1;
    reel.Direction = forward ? 1 : 0;
    reel.BounceDist = forward ? kBounce : -kBounce;
    reel.Blurred = reel.Dist > 3;
    // GetSymbol subtracts Dist from SymPos. Once the reel turns, SymPos changes by itself, so a
    // Dist left standing would count the travel twice.
    reel.Dist = 0;
    if (DeveloperSwitches::InFastAuto) {
      // No motion: the reel stands on its stop at once.
      reel.CurPos =
          wrapped(static_cast<int64_t>(reel.CurPos) + (forward ? a : -a), reel.StepsPerReel);
      // update skips PositionReels in this mode, so SymPos has to be brought up to date here.
      reel.SymPos = reel.Symsperreel - reel.CurPos / reel.StepsPerSymbol;
      reel.State = REEL_STOPPED;
    }
  }
}

int32_t BaseReels::inmotion(int32_t checkmask) {
  if (DeveloperSwitches::InFastAuto) return 0;
  int32_t moving = 0;
  for (const auto& reel : ReelData) {
    // A reel in its bounce still counts as moving, although CurPos is already final.
    if ((checkmask & reel.ReelBit) != 0 && reel.State != REEL_STOPPED) moving |= reel.ReelBit;
  }
  return moving;
}

void BaseReels::SlamStop() {
  bool stopped_any = false;
  for (auto& reel : ReelData) {
    if (reel.State == REEL_STOPPED) continue;
    if (reel.State != REEL_BOUNCE) {
      // Adds the travel still to come. In a run of 16 moves and an end step of 35, five moves done
      // leave 11 * 70 + 35 = 805 steps. In REEL_ENDSTEP just the remainder is left, and a bouncing
      // reel has none.
      const int32_t left = reel.State == REEL_SPINNING ? reel.RunSteps * reel.MoveSize : 0;
      const int64_t moved = int64_t{left} + reel.EndStepSize;
      reel.CurPos =
          wrapped(reel.CurPos + (reel.Direction == 1 ? moved : -moved), reel.StepsPerReel);
      stop_on_symbol(reel, false);
      stopped_any = true;
    }
    reel.RunSteps = 0;
    reel.BounceAdj = 0;
    reel.State = REEL_STOPPED;
  }
  // One tone stands for all reels cut short; reels caught in their bounce have already sounded.
  if (stopped_any && instance) Sounds::PlaySFX(instance->ReelStopTones[0]);
  PositionReels();
}

int32_t BaseReels::GetSymbol(int32_t reel, int32_t dist) {
  const Reel_Struct& r = ReelData[static_cast<size_t>(reel)];
  // A forward travel lowers SymPos, hence the minus: with SymPos 2 and Dist 7 the top row is index
  // -5, which wraps to five before the strip's end.
  const int32_t i = wrapped(static_cast<int64_t>(dist) + r.SymPos - r.Dist, r.Symsperreel);
  return MathVariants::InForce().strip(reel)[static_cast<size_t>(i)];
}

const std::string& BaseReels::GetHLSymbolImage(int32_t idx) {
  static const std::string none;
  if (!instance || idx < 0 || idx >= 16) return none;
  return instance->SymbolImagesHL[static_cast<size_t>(idx)];
}

void BaseReels::Pred() {
  for (auto& reel : ReelData) {
    // Entry k holds row k - 1, so entries 1 to 3 are the visible rows.
    for (int k = 0; k < 4; ++k)
      reel.PredTop[static_cast<size_t>(k)] = GetSymbol(reel.ReelNumber, k - 1);
  }
}

void BaseReels::ShowReels(int32_t mask) {
  for (auto& reel : ReelData) {
    const bool on = (mask & reel.ReelBit) != 0;
    for (int k = 0; k < 4; ++k) {
      if (auto* slot = reel.WindowPositions[static_cast<size_t>(k)].get()) slot->set_active(on);
    }
  }
}

void BaseReels::ReelsForward(int32_t r, int32_t cnt) {
  auto& reel = ReelData[static_cast<size_t>(r)];
  reel.CurPos += cnt;
  // A single correction is enough because step_reel passes at most one MoveSize, far less than a
  // revolution.
  if (reel.CurPos >= reel.StepsPerReel) reel.CurPos -= reel.StepsPerReel;
}

void BaseReels::ReelsBackwards(int32_t r, int32_t cnt) {
  auto& reel = ReelData[static_cast<size_t>(r)];
  reel.CurPos -= cnt;
  if (reel.CurPos < 0) reel.CurPos += reel.StepsPerReel;
}

void BaseReels::ClearSpinDists() {
  for (auto& reel : ReelData) reel.Dist = 0;
}

std::vector<int32_t> BaseReels::Stops() {
  std::vector<int32_t> stops;
  for (const auto& reel : ReelData) {
    // The same sum as GetSymbol for row 0, so a stop recorded here names the symbol predicted for
    // the top row.
    stops.push_back(wrapped(static_cast<int64_t>(reel.SymPos) - reel.Dist, reel.Symsperreel));
  }
  return stops;
}

void BaseReels::PlaceReels(const std::vector<int32_t>& stops) {
  SettingsStore::Batch batch(SettingsStore::get());
  for (auto& reel : ReelData) {
    const auto i = static_cast<size_t>(reel.ReelNumber);
    // A list shorter than the reel count leaves the remaining reels untouched.
    if (i >= stops.size()) break;
    const int32_t stop = wrapped(stops[i], reel.Symsperreel);
    // The inverse of the SymPos formula below: stop 3 gives length - 3 symbols of steps and reads
    // back as 3, while stop 0 reads back as the full length, which GetSymbol wraps to 0.
    reel.CurPos = reel.StepsPerSymbol * wrapped(reel.Symsperreel - stop, reel.Symsperreel);
    reel.SymPos = reel.Symsperreel - reel.CurPos / reel.StepsPerSymbol;
    reel.Dist = 0;
    reel.BounceAdj = 0;
    reel.State = REEL_STOPPED;
    SettingsStore::get().set_int(curpos_key(reel.ReelNumber), reel.CurPos);
  }
  Pred();
  PositionReels();
}

void BaseReels::step_reel(Reel_Struct& reel) {
  const auto move = [&reel](int32_t cnt) {
    if (reel.Direction == 1) {
      ReelsForward(reel.ReelNumber, cnt);
    } else {
      ReelsBackwards(reel.ReelNumber, cnt);
    }
  };
  // Each update does one case. A single symbol on a main reel takes two moves of 70, an end step
  // of 25, ten bounce updates and one to stop.
  switch (reel.State) {
    case REEL_STOPPED:
      break;
    case REEL_SPINNING:
      move(reel.MoveSize);
      if (--reel.RunSteps < 1) reel.State = REEL_ENDSTEP;
      break;
    case REEL_ENDSTEP:
      move(reel.EndStepSize);
      // The bounce is an offset that PositionReels adds for drawing; CurPos stays on the stop
      // meanwhile.
      reel.BounceAdj = reel.BounceDist;
      reel.State = REEL_BOUNCE;
      stop_on_symbol(reel);
      break;
    case REEL_BOUNCE:
      if (reel.BounceAdj < 0) {
        ++reel.BounceAdj;
      } else if (reel.BounceAdj == 0) {
        reel.State = REEL_STOPPED;
      } else {
        --reel.BounceAdj;
      }
      break;
  }
}

void BaseReels::stop_on_symbol(Reel_Struct& reel, bool sound) {
  // Integer division drops any part of a symbol, so the saved position is a whole one.
  reel.CurPos = reel.StepsPerSymbol * (reel.CurPos / reel.StepsPerSymbol);
  SettingsStore::get().set_int(curpos_key(reel.ReelNumber), reel.CurPos);
  if (!sound) return;
  const int32_t n = reel.ReelNumber;
  // SymPos still dates from the last PositionReels, before the end step. When a forward end step
  // crosses into the final symbol, rows -1 to 1 here are rows 0 to 2 of the finished window.
  const bool topgame_in_view = BaseData::matches(GetSymbol(n, -1), BaseData::SYM_TOPGAME) ||
                               BaseData::matches(GetSymbol(n, 0), BaseData::SYM_TOPGAME) ||
                               BaseData::matches(GetSymbol(n, 1), BaseData::SYM_TOPGAME);
  const auto i = static_cast<size_t>(n);
  if (Suspense && topgame_in_view) {
    if (instance) Sounds::PlaySFX(instance->Sfx_Suspense[i]);
  } else {
    if (instance) Sounds::PlaySFX(instance->ReelStopTones[i]);
    // The first reel to stop without the symbol ends the suspense, and later reels play plain
    // tones until StartSpin sets it again.
    Suspense = false;
  }
}

void BaseReels::PositionReels() {
  for (auto& reel : ReelData) {
    int32_t p = reel.CurPos + reel.BounceAdj;
    // The bounce can push the sum past either end of the reel. A sum equal to StepsPerReel stays
    // and gives SymPos 0, which GetSymbol reads like the full length.
    if (p < 0) {
      p += reel.StepsPerReel;
    } else if (p > reel.StepsPerReel) {
      p -= reel.StepsPerReel;
    }
    reel.SymPos = reel.Symsperreel - p / reel.StepsPerSymbol;
    const int32_t o = p % reel.StepsPerSymbol;
    for (int k = 0; k < 4; ++k) {
      const auto slot = static_cast<size_t>(k);
      if (auto* object = reel.WindowPositions[slot].get()) {
        // The slots slide down by the part symbol. When it returns to 0, SymPos has dropped by one
        // and the pictures move on a slot, so the motion looks continuous; slot 0 supplies the
        // symbol entering from above.
        object->transform.local_position.y = reel.StartingY[slot] - static_cast<float>(o);
      }
      if (auto* sprite = reel.WindowImages[slot].get()) {
        const std::string& name =
            picture(reel, BaseData::image_of(GetSymbol(reel.ReelNumber, k - 1)));
        if (sprite->sprite_name != name) sprite->sprite_name = name;
      }
    }
  }
}

const std::string& BaseReels::picture(const Reel_Struct& reel, int32_t image) {
  const auto i = static_cast<size_t>(image);
  // Short travels of up to three symbols, backward steps and the last two full moves are drawn
  // sharp.
  const bool at_speed =
      reel.Blurred && reel.State == REEL_SPINNING && reel.RunSteps > kSharpRunSteps;
  return at_speed && !BlurIndexes[i].empty() ? BlurIndexes[i] : SymbolIndexes[i];
}

void BaseReels::DebugSymbols() {
  std::string line = " Pos ";
  for (const auto& reel : ReelData) line += format("{0:00} ", reel.SymPos);
  Gen::dataout_write(line + "\n");
  for (int row = 1; row <= 3; ++row) {
    std::string labels;
    for (const auto& reel : ReelData) {
      labels += BaseData::symbols_text[static_cast<size_t>(
                    BaseData::image_of(reel.PredTop[static_cast<size_t>(row)]))] +
                "  ";
    }
    Gen::dataout_write(labels + "\n");
  }
}

void BaseReels::FrigReels(const std::string& name, int32_t row) {
  if (!InFrig || inmotion(BaseData::RL123456) != 0 || name.empty()) return;
  const int32_t reel = name[0] - '0';
  if (reel < 0 || reel >= BaseData::MAXGAMEREELS_COUNT) return;
  // Drops pending travels first, since StartSpin would otherwise move those reels too.
  ClearSpinDists();
  if (row != 1) {
    ReelData[static_cast<size_t>(reel)].Dist = row == 2 ? 1 : -1;
    StartSpin();
  }
  spin50 = true;
}

void BaseReels::OnFrigTOP(GameObject* pressed) {
  if (pressed) FrigReels(pressed->name, 0);
}
void BaseReels::OnFrigMID(GameObject* pressed) {
  if (pressed) FrigReels(pressed->name, 1);
}
void BaseReels::OnFrigBOT(GameObject* pressed) {
  if (pressed) FrigReels(pressed->name, 2);
}

bool BaseReels::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool BaseReels::answers(std::string_view name) const {
  return kMethods.has(name);
}

void BaseReels::find_window(Reel_Struct& reel) {
  for (int k = 0; k < 4; ++k) {
    const std::string slot_name = std::to_string(reel.ReelNumber) + "Pos" + std::to_string(k);
    GameObject* slot = World::find(slot_name);
    if (!slot) {
      // The slot's weak references stay empty, and PositionReels and ShowReels skip it.
      D::warn("BaseReels: no window slot {0}", slot_name);
      continue;
    }
    const auto i = static_cast<size_t>(k);
    reel.WindowPositions[i] = slot;
    reel.WindowImages[i] = slot->get_component_in_children<Sprite>(true);
    // The resting height must be read before PositionReels first shifts the slot, as later offsets
    // are taken from it.
    reel.StartingY[i] = slot->transform.local_position.y;
  }
}

void BaseReels::start() {
  if (!claim_singleton(instance, this)) return;
  for (auto& reel : ReelData) {
    find_window(reel);
    const auto& settings = SettingsStore::get();
    const std::string key = curpos_key(reel.ReelNumber);
    const int32_t saved =
        settings.has_key(key) ? settings.get_int(key, 0) : fresh_position(reel.ReelNumber);
    // Rounds a stored value down to a whole symbol: 400 on a main reel becomes 330.
    reel.CurPos = reel.StepsPerSymbol * (saved / reel.StepsPerSymbol);
    reel.SymPos = reel.Symsperreel - reel.CurPos / reel.StepsPerSymbol;
  }
  // The static drawing code reads these copies rather than the scene's own lists.
  SymbolIndexes = SymbolImagesHL;
  BlurIndexes = SymbolImagesBlur;
  ShowReels(BaseData::RL123456);
  Pred();
  if (auto* frig = FrigReelsObject.get()) frig->set_active(InFrig);
}

void BaseReels::update() {
  for (auto& reel : ReelData) step_reel(reel);
  // Nothing is drawn in the fast test mode; the stops set the window rows themselves.
  if (!DeveloperSwitches::InFastAuto) PositionReels();
}

void BaseReels::reset() {
  instance = nullptr;
  in_fastauto = false;
  Suspense = true;
  allbgwinsfound_mask = 0;
  bgwinsfound.fill(0);
  SymbolIndexes.fill("");
  BlurIndexes.fill("");
  // This also drops the window slots and resting heights, so find_window has to run again before
  // anything is drawn.
  ReelData = fresh_reels();
}

}  // namespace bv::game
