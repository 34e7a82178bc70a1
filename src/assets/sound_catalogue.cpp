/*
 * Ties clip field names to the functions that synthesise each sound. The table is built on the
 * first call to sound_recipes and shared by reference afterwards, so callers all read the same
 * list. It holds makers, not audio: the synthesis happens when a caller runs a row's make. A
 * hand-written block comes first, then a loop adds two rows for each of the six reels.
 */
#include "src/assets/sound_catalogue.h"

namespace bv::game {

const std::vector<SoundRecipe>& sound_recipes() {
  // A function-local static is initialised once even if threads race to the first call, so this
  // lambda runs a single time. The views in `names` point at string literals, which live as long
  // as the program.
  static const std::vector<SoundRecipe> recipes = [] {
    // A make takes no arguments, so makers with parameters are wrapped in lambdas that fix them;
    // whoosh serves three rows this way. The flag does not follow the namespace: the rows marked
    // true are built on loop_track, while the one-shot free_games_intro and pay_pot_tune are
    // marked false.
    std::vector<SoundRecipe> r = {
        {{"Sfx_Winsounds_0"}, false, sfx::line_win},
        {{"SFX_Chink"}, false, sfx::chink},
        {{"Sfx_dingding", "Chime"}, false, sfx::dingding},
        {{"Sfx_transfer", "Sfx_Transfer"}, false, sfx::transfer},
        {{"Sfx_till", "SFX_Till", "SFX_Buy"}, false, sfx::till},
        {{"SFX_Trill"}, false, sfx::trill},
        {{"Sfx_gcadd", "SFX_GCAdd"}, false, sfx::gc_add},
        {{"Sfx_gcwon"}, false, sfx::gc_won},
        {{"Sfx_reseed"}, false, sfx::reseed},
        {{"Sfx_CommsOn"}, false, [] { return sfx::comms(true); }},
        {{"Sfx_CommsOff"}, false, [] { return sfx::comms(false); }},
        {{"Sfx_StartPressed", "SFX_PressedMenu"}, false, sfx::start_pressed},
        {{"SFX_Betchanged", "SFX_Changed", "Sfx_keyclick"}, false, sfx::bet_changed},
        {{"Sfx_forcedown1"}, false, [] { return sfx::forcedown(1); }},
        {{"Sfx_forcedown2"}, false, [] { return sfx::forcedown(2); }},
        {{"SFX_GCOpen"}, false, [] { return sfx::aperture(true); }},
        {{"SFX_GCClose"}, false, [] { return sfx::aperture(false); }},
        {{"SFX_SlideOn", "Sfx_keyboardon"}, false, [] { return sfx::whoosh(true, 0.6f); }},
        {{"SFX_slideup", "SFX_Slide"}, false, [] { return sfx::whoosh(true, 0.4f); }},
        {{"SFX_slidedown", "Sfx_keyboardoff"}, false, [] { return sfx::whoosh(false, 0.4f); }},
        {{"SFX_GambleCard"}, false, sfx::gamble_card},
        {{"SFX_GambleWin"}, false, sfx::gamble_win},
        {{"SFX_GambleLose"}, false, sfx::gamble_lose},
        {{"SFX_SfxChangeTone"}, false, sfx::change_tone},
        {{"SFX_Stopped"}, false, sfx::wheel_stopped},
        {{"SFX_TopGameSymbols", "SFX_HighlightSymbols"}, false, sfx::sparkle},
        {{"SFX_PayPotTune"}, false, music::pay_pot_tune},
        {{"SFX_CarouselOn"}, false, [] { return sfx::carousel(true); }},
        {{"SFX_CarouselOff"}, false, [] { return sfx::carousel(false); }},
        {{"SFX_KeyTurn"}, false, sfx::key_turn},
        {{"SFX_LatchUp"}, false, sfx::latch_up},
        {{"SFX_LidUp"}, false, sfx::lid_up},
        {{"SFX_Boing"}, false, sfx::boing},
        {{"SFX_TrayTurn"}, false, sfx::tray_turn},
        {{"SFX_TabletScatter"}, false, sfx::tablet_scatter},
        {{"SFX_TabletTurn"}, false, sfx::tablet_turn},
        {{"SFX_TabletLand"}, false, sfx::tablet_land},
        {{"SFX_GemLand"}, false, sfx::gem_land},
        {{"SFX_TimeWarning"}, false, sfx::time_warning},
        {{"Chime"}, false, sfx::chime},
        {{"SFX_Unroll"}, false, sfx::unroll},
        {{"Sfx_HoldNow"}, true, music::hold_now},
        {{"Sfx_NudgeNow"}, true, music::nudge_now},
        {{"SFX_GambleWait"}, true, music::gamble_wait},
        {{"Sfx_FGbackground_0"}, false, music::free_games_intro},
        {{"Sfx_FGbackground_1"}, true, music::free_games_loop},
        {{"SFX_WaitStart", "SFX_ChooseWTS"}, true, music::wait_start},
        {{"SFX_WheelWait"}, true, music::wheel_wait},
        {{"SFX_WheelSpin"}, true, music::wheel_spin},
    };
    static constexpr std::string_view kStops[6] = {"ReelStopTones_0", "ReelStopTones_1",
                                                   "ReelStopTones_2", "ReelStopTones_3",
                                                   "ReelStopTones_4", "ReelStopTones_5"};
    static constexpr std::string_view kSuspense[6] = {"Sfx_Suspense_0", "Sfx_Suspense_1",
                                                      "Sfx_Suspense_2", "Sfx_Suspense_3",
                                                      "Sfx_Suspense_4", "Sfx_Suspense_5"};
    for (int reel = 0; reel < 6; ++reel) {
      // The lambda copies `reel`, because the loop variable is gone by the time a recipe is
      // called. For reel 5, ReelStopTones_5 makes reel_stop(5), at note 55 + 2 * 5 = 65.
      r.push_back({{kStops[reel]}, false, [reel] { return sfx::reel_stop(reel); }});
      r.push_back({{kSuspense[reel]}, false, [reel] { return sfx::suspense(reel); }});
    }
    return r;
  }();
  return recipes;
}

}  // namespace bv::game
