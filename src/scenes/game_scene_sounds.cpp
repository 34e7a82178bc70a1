/*
 * Fills the sound fields of the scene's components by searching the object tree for each component
 * and looking up a clip under the field's own name. One entry point covers the whole scene and
 * another covers feature objects alone; both fill the shared sound table first if it is empty.
 * Components must already be attached, because those not found are skipped silently.
 */
#include "src/scenes/game_scene_sounds.h"

#include <array>
#include <string>
#include <string_view>

#include "src/assets/game_sounds.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/big_win.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/options.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/win.h"
#include "src/core/d.h"
#include "src/extras/gamble.h"
#include "src/extras/gc_multiplier.h"
#include "src/extras/gc_win.h"
#include "src/features/feature_select.h"
#include "src/features/jewel_train.h"
#include "src/features/knockouts.h"
#include "src/features/pickawin.h"
#include "src/features/top_game.h"

namespace bv::game {
namespace {

ClipRef clip(std::string_view name) {
  return game_scene_clip(name);
}

// Element i of an array field is the sound "<field>_<i>"; `count` leaves the rest silent.
template <size_t N>
void wire_array(std::array<ClipRef, N>& field, std::string_view name, size_t count = N) {
  // Called with "Sfx_Suspense", element 0 asks for "Sfx_Suspense_0". The count must not exceed N,
  // since the loop does not clamp it.
  for (size_t i = 0; i < count; ++i) field[i] = clip(std::string(name) + "_" + std::to_string(i));
}

// A field gets the sound of its own name.
#define BV_WIRE(object, field) (object).field = clip(#field)

// BV_WIRE turns the field's name into the lookup string, so BV_WIRE(game, Sfx_till) asks for
// "Sfx_till", and renaming a field means renaming its sound too.
void wire_base_game(BaseGame& game) {
  wire_array(game.Sfx_FGbackground, "Sfx_FGbackground");
  wire_array(game.Sfx_Winsounds, "Sfx_Winsounds", 1);  // the win sound, raised by its pitch
  BV_WIRE(game, Sfx_forcedown1);
  BV_WIRE(game, Sfx_forcedown2);
  BV_WIRE(game, Sfx_dingding);
  BV_WIRE(game, Sfx_transfer);
  BV_WIRE(game, Sfx_till);
  BV_WIRE(game, Sfx_gcadd);
  BV_WIRE(game, Sfx_gcwon);
  BV_WIRE(game, Sfx_reseed);
  BV_WIRE(game, Sfx_NudgeNow);
  BV_WIRE(game, Sfx_HoldNow);
  BV_WIRE(game, Sfx_StartPressed);
}

// Each component is looked up on its own, so one that is absent does not stop the others. A lookup
// yields a single component: a second Win under the root would stay unwired.
void wire_cabinet(GameObject& root) {
  if (auto* reels = root.get_component_in_children<BaseReels>(true)) {
    wire_array(reels->ReelStopTones, "ReelStopTones");
    wire_array(reels->Sfx_Suspense, "Sfx_Suspense");
  }
  if (auto* win = root.get_component_in_children<Win>(true)) {
    BV_WIRE(*win, SFX_Chink);
    // Win, Gamble and TopGame each have an SFX_Till field, so all three ask for the same named
    // sound and a change to it reaches each of them.
    BV_WIRE(*win, SFX_Till);
  }
  if (auto* bet = root.get_component_in_children<Bet>(true)) BV_WIRE(*bet, SFX_Betchanged);
  if (auto* lines = root.get_component_in_children<Lines>(true)) {
    BV_WIRE(*lines, SFX_Changed);
    BV_WIRE(*lines, SFX_GCOpen);
    BV_WIRE(*lines, SFX_GCClose);
  }
  if (auto* options = root.get_component_in_children<Options>(true))
    BV_WIRE(*options, SFX_SfxChangeTone);
  if (auto* glass = root.get_component_in_children<SlideGlass>(true)) {
    BV_WIRE(*glass, SFX_slideup);
    BV_WIRE(*glass, SFX_slidedown);
  }
  if (auto* big_win = root.get_component_in_children<BigWin>(true))
    BV_WIRE(*big_win, SFX_BigWinFanfare);
  if (auto* comms = root.get_component_in_children<CommsLine>(true)) {
    BV_WIRE(*comms, Sfx_CommsOn);
    BV_WIRE(*comms, Sfx_CommsOff);
  }
}

void wire_extras(GameObject& root) {
  if (auto* gc = root.get_component_in_children<GCMultiplier>(true)) BV_WIRE(*gc, SFX_GCAdd);
  if (auto* gc_win = root.get_component_in_children<GCWin>(true)) BV_WIRE(*gc_win, Chime);
  if (auto* gamble = root.get_component_in_children<Gamble>(true)) {
    BV_WIRE(*gamble, SFX_SlideOn);
    BV_WIRE(*gamble, SFX_GambleWait);
    BV_WIRE(*gamble, SFX_GambleCard);
    BV_WIRE(*gamble, SFX_GambleWin);
    BV_WIRE(*gamble, SFX_GambleLose);
    BV_WIRE(*gamble, SFX_Till);
    BV_WIRE(*gamble, Sfx_Transfer);
  }
}

void wire_top_game(GameObject& root) {
  auto* top = root.get_component_in_children<TopGame>(true);
  if (!top) return;
  BV_WIRE(*top, SFX_WheelWait);
  BV_WIRE(*top, SFX_WheelSpin);
  BV_WIRE(*top, SFX_Stopped);
  BV_WIRE(*top, SFX_Chink);
  BV_WIRE(*top, SFX_Trill);
  BV_WIRE(*top, SFX_TopGameSymbols);
  BV_WIRE(*top, SFX_PayPotTune);
  BV_WIRE(*top, SFX_Till);
}

void wire_select(FeatureSelect& select) {
  BV_WIRE(select, SFX_HighlightSymbols);
  BV_WIRE(select, SFX_CarouselOn);
  BV_WIRE(select, SFX_CarouselOff);
  BV_WIRE(select, SFX_ChooseWTS);
  BV_WIRE(select, SFX_KeyTurn);
  BV_WIRE(select, SFX_LatchUp);
  BV_WIRE(select, SFX_LidUp);
  BV_WIRE(select, SFX_Boing);
}

void wire_pickawin(PickawinFeaturePreFab& f) {
  BV_WIRE(f, SFX_WaitStart);
  BV_WIRE(f, SFX_TrayTurn);
}

// SFX_WaitStart is shared by name with the other two feature prefabs, and SFX_Trill with the jewel
// train and the top game, so changing either sound affects them too.
void wire_knockouts(KnockoutsFeaturePreFab& f) {
  BV_WIRE(f, SFX_WaitStart);
  BV_WIRE(f, SFX_Trill);
  BV_WIRE(f, SFX_TabletScatter);
  BV_WIRE(f, SFX_TabletTurn);
  BV_WIRE(f, SFX_TabletLand);
}

void wire_jewel_train(JewelTrainFeaturePreFab& f) {
  BV_WIRE(f, SFX_WaitStart);
  BV_WIRE(f, SFX_Trill);
  BV_WIRE(f, SFX_TimeWarning);
}

#undef BV_WIRE

}  // namespace

ClipRef game_scene_clip(std::string_view name) {
  if (GameSounds::all().empty()) make_game_sounds();
  // The table has to be filled before this lookup, or the first request would find nothing. A
  // missing name is only reported: the null clip still goes back and is stored in the field.
  ClipRef made = GameSounds::get(name);
  if (!made) D::warn("GameScene: no sound made for {0}", name);
  return made;
}

// The four tests are independent, so an object may hold one feature, several or none. Calling this
// again simply assigns the fields anew.
void wire_feature_sounds(GameObject& object) {
  if (GameSounds::all().empty()) make_game_sounds();
  if (auto* f = object.get_component_in_children<FeatureSelect>(true)) wire_select(*f);
  if (auto* f = object.get_component_in_children<PickawinFeaturePreFab>(true)) wire_pickawin(*f);
  if (auto* f = object.get_component_in_children<KnockoutsFeaturePreFab>(true)) wire_knockouts(*f);
  if (auto* f = object.get_component_in_children<JewelTrainFeaturePreFab>(true))
    wire_jewel_train(*f);
}

void wire_game_scene_sounds(GameObject& root) {
  if (GameSounds::all().empty()) make_game_sounds();
  if (auto* game = root.get_component_in_children<BaseGame>(true)) wire_base_game(*game);
  wire_cabinet(root);
  wire_extras(root);
  wire_top_game(root);
  // This reaches features already under the root; one made later needs its own wire_feature_sounds
  // call, because the search sees only what exists now.
  wire_feature_sounds(root);
}

}  // namespace bv::game
