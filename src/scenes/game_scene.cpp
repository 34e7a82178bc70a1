/*
 * Assembles the machine scene in two phases driven by GameSceneBuilder::build. The look methods
 * make nodes and store pointers to them in the builder's members; the attach methods then put
 * components on those nodes and link them to each other through the same members. Self-contained
 * parts, such as the features, options, gamble board and dialogs, are added by free functions that
 * get the root or one object. The order matters, since a later step dereferences what an earlier
 * one stored.
 */
#include "src/scenes/game_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/widgets/anchor.h"
#include "src/assets/art_names.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/credit_val.h"
#include "src/cabinet/levels.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/cabinet/win.h"
#include "src/extras/free_games.h"
#include "src/extras/gamble.h"
#include "src/extras/gc_multiplier.h"
#include "src/extras/gc_win.h"
#include "src/scenes/feature_scene.h"
#include "src/scenes/gamble_board.h"
#include "src/scenes/game_scene_advert.h"
#include "src/scenes/game_scene_banner_options.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/game_scene_dialogs.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/level_map.h"
#include "src/scenes/lit_button_pointer.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/recall_view.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/screen_fit_bars.h"

namespace bv::game {

void build_game_scene() {
  // The builder is a temporary: its member pointers serve as notes between the build steps and are
  // gone when this call returns.
  GameSceneBuilder().build();
}

void GameSceneBuilder::build() {
  SceneArt::Register();
  root_ = &kit::node("UIRoot", nullptr);
  root_->add_component<MyUIRoot>();
  root_->add_component<ScreenFitBars>();
  root_->add_component<LitButtonPointer>();
  build_reels();
  build_top_glass();
  build_meters();
  build_panel();
  build_popups();
  // The attach steps start here and use the stored pointers without testing them, so a node they
  // need has to be made in one of the look methods above.
  attach_sounds();
  attach_cabinet();
  attach_top_game();
  attach_base_game();
  build_feature_select(*root_);
  register_feature_prefabs();
  build_banner_and_options(*root_);
  build_level_map(*root_);
  attach_glass();
  build_gamble_board(*gamble_);
  build_game_scene_dialogs(*root_);
  build_advert_button(*root_);
  add_recall_opener(*root_, nullptr, {});
  // Comes last, when the objects made above, the gamble board among them, are there to be given
  // their sounds.
  wire_game_scene_sounds(*root_);
}

void GameSceneBuilder::attach_sounds() {
  if (Sounds::instance) return;  // it lives on from an earlier visit of the scene
  auto& object = kit::node("Sounds", nullptr);
  auto& sounds = object.add_component<Sounds>();
  sounds.SFXAudioSource = &kit::node("SFX", &object).add_component<AudioSource>();
  sounds.MUSAudioSource = &kit::node("MUS", &object).add_component<AudioSource>();
}

void GameSceneBuilder::attach_cabinet() {
  credit_.object->add_component<Credit>().SpriteDisplay = credit_.label;
  credit_val_.object->add_component<CreditVal>().SpriteDisplay = credit_val_.label;
  auto& bank = bank_.object->add_component<Bank>();
  auto& win = win_.object->add_component<Win>();
  // Bank and win are linked crosswise: each one's own label and plate are also the other's Alt
  // pair, so either component can reach both displays. Both have to be added before this, as each
  // line writes into the two of them.
  bank.SpriteDisplay = win.AltSpriteDisplay = bank_.label;
  bank.BackgroundDisplay = win.AltBackgroundDisplay = bank_.plate;
  win.SpriteDisplay = bank.AltSpriteDisplay = win_.label;
  win.BackgroundDisplay = bank.AltBackgroundDisplay = win_.plate;

  auto& free_games = free_top_.object->add_component<FreeGames>();
  free_games.SpriteDisplay = free_top_.label;
  free_games.SpriteDisplayBot = free_bottom_;
  free_games.RedOverlay = red_overlay_;
  // GCWin is made before the multiplier because GCWinObject below takes the address of this
  // component, not of its node.
  auto& gc_win = gc_win_->add_component<GCWin>();
  gc_win.BaseWin = gc_base_;
  gc_win.MultWin = gc_mult_;
  gc_win.FinalWin = gc_final_;
  gc_win.Cherries = gc_cherries_;
  auto& gc = gc_.object->add_component<GCMultiplier>();
  gc.SpriteDisplay = gc_.label;
  gc.GCWinObject = &gc_win;

  bet_.object->add_component<Bet>().SpriteDisplay = bet_.label;
  auto& lines = lines_.object->add_component<Lines>();
  lines.SpriteDisplay = lines_.label;
  lines.AppatureTopTween = aperture_top_;
  lines.AppatureBotTween = aperture_bottom_;
  lines.Panel2d = panel2d_;
  lines.AppatureBoxUIAtlas = std::string(art::kCabinetAtlas);
  total_.object->add_component<TotalBet>().SpriteDisplay = total_.label;

  buttons_->add_component<Buttons>();
  kit::node("Levels", root_).add_component<Levels>();
}

void GameSceneBuilder::attach_base_game() {
  auto& reels_object = kit::node("BaseReels", root_);
  auto& reels = reels_object.add_component<BaseReels>();
  reels.InFrig = GameSceneSettings::InFrig;
  reels.FrigReelsObject = frig_buttons_;
  for (int image = 0; image < 16; ++image) reels.SymbolImagesHL[image] = art::symbol_sprite(image);
  // The reels object didn't exist when these buttons were built, so their target is filled in now.
  // Every child of frig_buttons_ must carry a UIButtonEx, as the lookup is used directly.
  for (auto* frig : frig_buttons_->children()) {
    frig->get_component<UIButtonEx>()->Target = &reels_object;
  }

  // build_gamble_board runs later in build() and finds this component, then sets its board
  // references.
  gamble_->add_component<Gamble>();
  auto& game_object = kit::node("BaseGame", root_);
  auto& game = game_object.add_component<BaseGame>();
  game.LevelObject = level_bar_;
  game.LevelAwardedObject = level_awarded_;
  level_awarded_->set_active(false);
  game.AwardedLevelText = awarded_level_;
  game.AwardedText = awarded_text_;
  game.ExitFSButton = exit_fullscreen_;
  game.SubmitScoreDialog = submit_dialog_;
  game.FingerHelper = finger_;
  game.GambleObject = gamble_;
  // Lamp and marker share the reel's index, so both arrays must have been filled in reel order.
  for (int reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
    game.HoldButtonSprites[reel] = hold_lamps_[reel];
    game.HeldSprites[reel] = held_markers_[reel];
  }
  auto& exit_control = exit_fullscreen_->add_component<UIButtonEx>();
  exit_control.Target = &game_object;
  // The method is given by name and sent to the BaseGame object, so renaming the handler means
  // changing this text too.
  exit_control.Method = "ExitFullscreen";
  // The arrows are looked up by node name, and both must already exist under exactly these names.
  for (const char* arrow : {"OnGoTopButton", "OnGoBotButton"})
    World::find(arrow)->get_component<UIButtonEx>()->Target = &game_object;
  // attach_cabinet has put GCWin on this object and linked it to the multiplier by now, so the
  // panel can be switched off until it is needed.
  gc_win_->set_active(false);
}

// The view starts on the top glass at each launch and slides down; swipes move it too.
void GameSceneBuilder::attach_glass() {
  auto& object = kit::node("SlideGlass", root_);
  auto& glass = object.add_component<SlideGlass>();
  glass.Anchor = &object.add_component<Anchor>();
  glass.DisableTouchSlide = false;
}

}  // namespace bv::game
