#pragma once
// A fresh world holding the base game and the cabinet pieces it drives — meters, stake, lines,
// panel, reels with their window slots and highlights, free games and the GC multiplier — on a
// temporary data folder with a keyed secured store. Nothing is started until build().
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/random/random.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "engine/widgets/ui_button.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/cell_emitter.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/levels.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/win.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/extras/free_games.h"
#include "src/extras/gc_multiplier.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"

namespace bv::game {

class GameTest : public testing::WorldTest {
 protected:
  static constexpr const char* kSecret = "test-secret";

  // The order counts: the store is reset and given its folder and device before the key, and only
  // then can store() write to it.
  void SetUp() override {
    WorldTest::SetUp();
    GameSettings::store_secret = kSecret;
    SettingsStore::bind(dir.path() / "settings.json");
    persist::SecuredPlayerPrefs::Reset();
    persist::SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    store("FirstRun", 1);  // no welcome gift unless a test asks for it
    Random::seed(1);
  }
  void TearDown() override {
    WorldTest::TearDown();
    // The override is global; left in place, it would pin the draws of the next test.
    Random::set_override(nullptr);
    persist::SecuredPlayerPrefs::Reset();
  }

  // Everything, started on the first frame, with this credit.
  // A machine set up with `credit` (and whatever else the test stored): no game record, so the
  // ledger is taken from the meters as they stand.
  void build(int32_t credit) {
    persist::SecuredPlayerPrefs::SetString(GameInProgress::kKey, "");
    store("Credit", credit);
    rebuild();
  }
  // Everything again on what the store holds: a relaunch.
  void rebuild() {
    auto& sounds = World::create("Sounds");
    sounds.add_component<Sounds>().SFXAudioSource = &sounds.add_component<AudioSource>();
    make_meter<Credit>("Credit");
    make_meter<Bank>("Bank");
    make_meter<Win>("Win");
    make_meter<FreeGames>("FreeGames");
    auto& gc = make_meter<GCMultiplier>("GCMultiplier");
    auto& panel = World::create("GCWinPanel");
    gc.GCWinObject = &panel.add_component<GCWin>();
    make_meter<Bet>("Bet");
    build_window();
    build_lines();
    build_panel();
    auto& total = World::create("TotalBet");
    total.add_component<TotalBet>().SpriteDisplay = &total.add_component<Label>();
    auto& reels_object = World::create("Reels");
    reels = &reels_object.add_component<BaseReels>();
    for (int k = 0; k < 16; ++k) reels->SymbolImagesHL[k] = "Sym" + std::to_string(k);
    auto& game_object = World::create("BaseGame");
    game = &game_object.add_component<BaseGame>();
    game->Sfx_Winsounds[0] = share(synth::tone(440, 0.1f));
    for (int k = 0; k < 5; ++k) {
      game->HoldButtonSprites[k] = &World::create("HoldLamp" + std::to_string(k));
      game->HeldSprites[k] = &World::create("Held" + std::to_string(k));
    }
    World::flush();
    step();
  }

  // The window: slots 0Pos0 … 5Pos3 with a sprite each, and a highlight under rows 0 to 2.
  static void build_window() {
    for (int reel = 0; reel < 6; ++reel) {
      for (int k = 0; k < 4; ++k) {
        auto& slot = World::create(std::to_string(reel) + "Pos" + std::to_string(k));
        // Slots 0 to 3 stand at heights 300, 200, 100 and 0, from the top down.
        slot.transform.local_position.y = 100.f * static_cast<float>(3 - k);
        World::create("Symbol", &slot).add_component<Sprite>();
        // Slot 0 lies above the visible window and gets no highlight; rows 0 to 2 are slots 1 to
        // 3.
        if (k == 0) continue;
        auto& glow = World::create("Glow", &slot);
        auto& emitter = glow.add_component<CellEmitter>();
        emitter.Particles = &glow.add_component<ParticleEmitter>();
      }
    }
  }
  static void build_lines() {
    for (int n = 1; n <= 20; ++n) World::create("Line" + std::to_string(n));
    World::create("Line1G");
    World::create("Line1GPan");
    auto& object = World::create("Lines");
    auto& lines = object.add_component<Lines>();
    lines.SpriteDisplay = &object.add_component<Label>();
    lines.Panel2d = &World::create("Panel2d");
    lines.AppatureTopTween = &World::create("ApTop").add_component<TweenPosition>();
    lines.AppatureBotTween = &World::create("ApBot").add_component<TweenPosition>();
  }
  static void build_panel() {
    auto& panel = World::create("Panel");
    panel.add_component<Buttons>();
    // The dashboards come first, because the buttons below are made as children of Dash_BaseGame,
    // found by name.
    for (int d = 0; d < kDashBoardCount; ++d) {
      World::create("Dash_" + std::string(kDashBoardNames[d]));
    }
    for (int b = 0; b < kButtonCount; ++b) {
      const std::string name(kButtonNames[b]);
      auto& object = World::create("Button_" + name, World::find("Dash_BaseGame"));
      object.add_component<Collider>();
      object.add_component<bv::UIButton>();
      auto& button = object.add_component<GameButton>();
      button.target = &object.add_component<Sprite>();
      // The loop index serves as both name and ID, so kButtonNames must keep the order of the
      // Button values.
      button.ButtonID = static_cast<Button>(b);
      button.Notify = &panel;
    }
  }

  template <class T>
  static T& make_meter(const std::string& name) {
    auto& object = World::create(name);
    auto& label = object.add_component<Label>();
    T& meter = object.add_component<T>();
    meter.SpriteDisplay = &label;
    return meter;
  }
  static void store(const char* key, int32_t value) {
    persist::SecuredPlayerPrefs::SetInt(key, value);
    persist::SecuredPlayerPrefs::Save();
  }
  // What a restart would read: the store reloaded from disc, dropping anything unsaved.
  static int32_t after_crash(const char* key) {
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    return persist::SecuredPlayerPrefs::GetInt(key, 0);
  }
  static void press(Button b) { Buttons::Inputs[button_index(b)] = true; }
  static FlashState lamp(Button b) { return Buttons::LampState(b); }
  static FlowState flow() { return Gen::Flow; }

  // Places reel `reel` so that window row 0 shows strip position `top`.
  static void place(int reel, int top) {
    auto& r = BaseReels::ReelData[static_cast<size_t>(reel)];
    r.SymPos = top;
    r.CurPos = r.StepsPerSymbol * ((r.Symsperreel - top) % r.Symsperreel);
  }
  // The strip position of the first `symbol` on `reel`.
  static int position_of(int reel, int32_t symbol) {
    const auto band = BaseData::basegame_bands[static_cast<size_t>(reel)];
    for (size_t i = 0; i < band.size(); ++i) {
      if (band[i] == symbol) return static_cast<int>(i);
    }
    return -1;
  }

  testing::TempDir dir;
  // Both point at components that belong to the world: null until the first build, and no longer
  // valid once the world is reset.
  BaseReels* reels = nullptr;
  BaseGame* game = nullptr;
};

}  // namespace bv::game
