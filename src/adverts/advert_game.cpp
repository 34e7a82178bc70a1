/*
 * Runs the shop's prize wheel as a state machine stepped by update. PlayAdvertGame draws the prize
 * row and a stop angle inside it, and OnPressSpin sends the wheel there. When the wheel has
 * stopped, the PayPrize routine pays by the drawn row, not by the angle reached, then sets IN_END.
 * The panel then slides away and DestroyAdvertGame gives the shop back. WhatsWhere_table and
 * StopWhere_table must keep their rows in step, because the drawn index is used in both.
 */
#include "src/adverts/advert_game.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "src/adverts/adverts.h"
#include "src/adverts/shop_gui.h"
#include "src/cabinet/sounds.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

constexpr double kPrizeWait = 1, kAdvertWait = 0.5, kSceneWait = 1, kSlideAway = 2;

const MethodTable<AdvertGame> kMethods{
    {"OnPressSpin", &AdvertGame::OnPressSpin},
    {"DestroyAdvertGame", &AdvertGame::DestroyAdvertGame},
};

// Both ends belong to the area. A row whose FFrame is above its TFrame crosses zero: for 332 to
// 14, the angles 350 and 5 are inside and 200 is not.
bool holds(const AdvertGame::Whatswhere_Struct& row, int32_t angle) {
  if (row.FFrame > row.TFrame) return angle >= row.FFrame || angle <= row.TFrame;
  return angle >= row.FFrame && angle <= row.TFrame;
}

}  // namespace

// What is either a credit amount or the AG_ADVERT flag, which lies above the 24 bits of
// AG_FREECOINS. The areas leave small gaps, such as 285 and 286 between the first two rows.
const std::array<AdvertGame::Whatswhere_Struct, 8> AdvertGame::WhatsWhere_table = {{
    {100, 287, 330, 0, 15},
    {AG_ADVERT, 242, 284, 13, 14},
    {140, 197, 240, 11, 12},
    {AG_ADVERT, 152, 194, 9, 10},
    {200, 107, 149, 7, 8},
    {AG_ADVERT, 62, 104, 5, 6},
    {400, 17, 59, 3, 4},
    {AG_ADVERT, 332, 14, 1, 2},
}};

// The first column is a row of WhatsWhere_table: even rows pay credits, odd rows show an advert.
// The second column adds up to 1000.
const std::array<TABLEDEC_TAB, 8> AdvertGame::StopWhere_table = {{
    {0, 100},
    {1, 150},
    {2, 100},
    {3, 150},
    {4, 100},
    {5, 150},
    {6, 100},
    {7, 150},
}};

int32_t AdvertGame::AreaAt(int32_t angle) {
  for (size_t row = 0; row < WhatsWhere_table.size(); ++row) {
    if (holds(WhatsWhere_table[row], angle)) return static_cast<int32_t>(row);
  }
  return -1;
}

int32_t AdvertGame::DrawStop(int32_t row) {
  const auto& area = WhatsWhere_table[size_t(row)];
  return choose_stop_angle(area.FFrame, area.TFrame);
}

void AdvertGame::start() {
  wheel.find_parts("Sphere.", "bulb1", "Spotlight");
  wheel.lights_all_off();
  wheel.bulbs_all_off();
  BulbMask = 0x11111111;
  BulbWrap = 0x10000000;
  BulbSpeed = 0.1f;
  nexttime = Time::time();
  WheelIndex = 0;
  speed = 1;
  if (auto* panel = ShopGUIObject ? ShopGUIObject->AdvertWheelPanel.get() : nullptr)
    panel->set_active(false);
}

void AdvertGame::PlayAdvertGame() {
  wheel.bulbs_all_off();
  if (auto* tween = AdvertGameTween.get()) {
    tween->reset_to_beginning();
    tween->play_forward();
  }
  Sounds::PlayMUS(SFX_WheelWait);
  set_active(SpinButton, true);
  speed = 10;
  BulbMask = 0x55555555;
  BulbSpeed = 0.1f;
  ChosenIdx = Control::tabledec(StopWhere_table);
  ChosenStop = DrawStop(ChosenIdx);
  lasttableidx = 0;
  state = IN_WAITSTART;
}

void AdvertGame::OnPressSpin() {
  // Ignores a press before the wheel is ready and a second press during the spin.
  if (state != IN_WAITSTART) return;
  Sounds::PlayMUS(SFX_WheelSpin);
  wheel.spin_to(ChosenStop);
  BulbMask = 0x77777777;
  BulbSpeed = 0.05f;
  wheel.lights_all_off();
  state = IN_RUN;
  set_active(SpinButton, false);
}

void AdvertGame::update() {
  const float dt = Time::delta_time();
  switch (state) {
    case IN_IDLE:  // the angle is kept in range by every turn: only the lights
      light_area();
      break;
    case IN_WAITSTART:
      wheel.rotate_and_chase(dt);
      light_area();
      break;
    case IN_RUN:
      wheel.rotate_and_chase(dt);
      light_area();
      if (wheel.change_speed(dt)) {
        Sounds::StopMUS();
        Sounds::PlaySFX(SFX_Stopped);
        // Leaving IN_RUN before the routine starts keeps the next frame from paying a second time.
        state = IN_RUNNING;
        start_routine(PayPrize());
      }
      break;
    case IN_END:
      if (auto* tween = AdvertGameTween.get()) tween->play_reverse();
      invoke("DestroyAdvertGame", kSlideAway);
      // IN_END lasts a single update, so the closing tween and the delayed DestroyAdvertGame are
      // started once.
      state = IN_DONE;
      break;
    case IN_RUNNING:
    case IN_DONE:
      break;
  }
}

// The lights of the area under the pointer; in a gap between areas they stay as they are.
void AdvertGame::light_area() {
  const int32_t row = AreaAt(static_cast<int32_t>(WheelIndex));
  if (row < 0) return;
  // Going from row 0 to row 7 turns off segments 0 and 15, then lights 1 and 2. Within one area
  // nothing is turned off.
  if (row != lasttableidx) {
    wheel.set_light(WhatsWhere_table[size_t(lasttableidx)].Seg1, false);
    wheel.set_light(WhatsWhere_table[size_t(lasttableidx)].Seg2, false);
  }
  wheel.set_light(WhatsWhere_table[size_t(row)].Seg1, true);
  wheel.set_light(WhatsWhere_table[size_t(row)].Seg2, true);
  lasttableidx = row;
}

Routine AdvertGame::PayPrize() {
  const int32_t what = WhatsWhere_table[size_t(ChosenIdx)].What;
  double wait = kPrizeWait;
  if (what & AG_ADVERT) {
    wait = ShowAdvert();
  } else {
    const int32_t credits = what & AG_FREECOINS;
    // The allowance stops at zero: with 300 left, a prize of 400 leaves 0. The player is credited
    // the full 400 either way.
    if (const int32_t left = SecuredPlayerPrefs::GetInt("FreeAdvertCredits", 0); left > 0)
      SecuredPlayerPrefs::SetInt("FreeAdvertCredits", std::max(0, left - credits));
    ShopGUI::AddCredit(credits);  // one save with the allowance above
  }
  co_await seconds(wait);
  state = IN_END;
}

double AdvertGame::ShowAdvert() {
  // Without a loaded advert this path pays no credit; the wheel only opens the other scene and
  // waits a little longer.
  if (Adverts::AnyRewardedAdvertsLoaded() == 0) {
    change_scene(kAdvertSceneName, SceneLoad::in_background);
    return kSceneWait;
  }
  Adverts::FSAdvertShowing = true;
  Adverts::PlayRewardedAdvert();
  return kAdvertWait;
}

void AdvertGame::DestroyAdvertGame() {
  // The shop is held weakly and may be gone when the delayed call arrives.
  if (auto* shop = ShopGUIObject.get()) {
    shop->ReEnableShopGUI();
    set_active(shop->AdvertWheelPanel, false);
  }
}

bool AdvertGame::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool AdvertGame::answers(std::string_view name) const {
  return kMethods.has(name);
}

}  // namespace bv::game
