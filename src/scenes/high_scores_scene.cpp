/*
 * Assembles the high-score screen: the row prefab, the frame, the view with its settings, the
 * bottom buttons and the on-screen keyboard. The code here decides nothing about scores; it hands
 * the view references to the objects and points the buttons and keys at the view's methods. The
 * view comes before the buttons and the keyboard, since both capture it and the keyboard also
 * reads its key table and stores a label and a tween in it.
 */
#include "src/scenes/high_scores_scene.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/widgets/tweens.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/art_names.h"
#include "src/assets/game_sounds.h"
#include "src/core/game_settings.h"
#include "src/highscores/high_score_key.h"
#include "src/highscores/high_scores_view.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr const char* kRowPrefab = "HighScoreRow";
// At one row height apart, ten rows run from y 196 down to 196 - 9 * 42 = -182, inside the frame,
// which reaches from 235 to -235.
constexpr float kRowHeight = 42;
constexpr Vec3 kFirstRow{0, 196, 0};
constexpr float kKeyPitch = 76;
// The keyboard is 470 tall, so when down its top is at -525, below the screen's edge at -384; when
// up it covers from 85 to -385.
constexpr Vec3 kKeyboardUp{0, -150, 0};
constexpr Vec3 kKeyboardDown{0, -760, 0};
constexpr Color kBackground{0.08f, 0.06f, 0.18f, 1};
constexpr Color kGold{1, 0.8f, 0.2f, 1};

// One column of a row: its background and its label.
void cell(GameObject& row, const char* name, float x, float width, Weak<Sprite>& sprite,
          Weak<Label>& label) {
  auto& object = kit::node(name, &row, {x, 0, 0});
  // The two references are outputs: they tie the row's RowItemView to the sprite and label made
  // here.
  sprite = &kit::sprite(object, art::kHighScoresAtlas, HighScoresView::kScoreBox,
                        {width, kRowHeight - 4}, 2);
  label = &kit::label(kit::node("Text", &object), "", {width - 16, kRowHeight - 6}, 26, 3);
}

// The factory behind the row prefab. The columns span -315 to -225, -220 to 160 and 165 to 335,
// leaving gaps of 5, so a change of one width needs its neighbours moved.
GameObject& make_row() {
  auto& row = World::create(kRowPrefab);
  auto& item = row.add_component<RowItemView>();
  cell(row, "Position", -270, 90, item.PositionSprite, item.PositionLabel);
  cell(row, "Name", -30, 380, item.NameSprite, item.NameLabel);
  cell(row, "Score", 250, 170, item.ScoreSprite, item.ScoreLabel);
  return row;
}

GameObject& text_button(const std::string& name, GameObject& parent, Vec3 at, Vec2 size,
                        const std::string& text, std::function<void()> on_click) {
  auto& object = kit::node(name, &parent, at);
  kit::sprite(object, art::kHighScoresAtlas, "KeyWide", size, 6);
  kit::label(kit::node("Text", &object), text, size, 26, 7, {0.2f, 0.1f, 0, 1});
  // Has to come before the next line, which uses the object's UIButton without a check.
  kit::pressable(object, size);
  object.get_component<UIButton>()->on_click = std::move(on_click);
  return object;
}

void key(GameObject& keyboard, HighScoresView& view, const key_struct& k, Vec3 at, Vec2 size,
         const std::string& face) {
  auto& object = kit::node(k.name_txt, &keyboard, at);
  // A key wider than one pitch of 76 gets the wide picture: letters at 70 do not, the bottom keys
  // at 230 do.
  kit::sprite(object, art::kHighScoresAtlas, size.x > kKeyPitch ? "KeyWide" : "Key", size, 11);
  kit::label(kit::node("Text", &object), face, size, 30, 12, {0.1f, 0.1f, 0.2f, 1});
  kit::pressable(object, size);
  auto& press = object.add_component<HighScoreKey>();
  // The key takes its own hit first, then the view is given the object that was pressed. The
  // captured references belong to the scene's objects; `k` is not captured, so the handler does
  // not depend on the table entry.
  object.get_component<UIButton>()->on_press = [&view, &object, &press] {
    press.HitKey();
    view.do_keyhit(object);
  };
}

// Rows of the key table as they sit: digits, three letter rows, then space, delete and done.
void build_keyboard(GameObject& root, HighScoresView& view) {
  auto& keyboard = kit::node("Keyboard", &root, kKeyboardDown);
  kit::panel(keyboard, {1024, 470}, 10, {0.12f, 0.1f, 0.26f, 0.97f});
  auto& name_box = kit::node("NameBox", &keyboard, {0, 190, 0});
  kit::panel(name_box, {520, 56}, 11, {0, 0, 0, 0.8f});
  view.NameLabel = &kit::label(kit::node("NameLabel", &name_box), "", {500, 50}, 40, 12, kGold);
  // Each row runs from its start up to the next one's, giving 10, 10, 9 and 7 keys; the closing 36
  // is also the index of the first bottom key.
  constexpr int kRowStarts[] = {0, 10, 20, 29, 36};
  for (int row = 0; row < 4; ++row) {
    const int first = kRowStarts[row], count = kRowStarts[row + 1] - first;
    for (int i = 0; i < count; ++i) {
      const key_struct& k = view.keys[size_t(first + i)];
      // Centres a row whatever its count: ten keys run from -4.5 * 76 = -342 to 342, and nine have
      // their middle key at 0.
      const float x = (float(i) - (count - 1) / 2.f) * kKeyPitch;
      key(keyboard, view, k, {x, 110 - row * 70.f, 0}, {70, 62}, std::string(1, char(k.character)));
    }
  }
  // The faces follow the order of table entries 36 to 38, so the table needs at least 39 entries,
  // with these three at the end of the letters.
  const char* faces[] = {"SPACE", "DEL", "DONE"};
  for (int i = 0; i < 3; ++i)
    key(keyboard, view, view.keys[size_t(36 + i)], {(i - 1) * 250.f, -180, 0}, {230, 62}, faces[i]);
  auto& slide = keyboard.add_component<TweenPosition>();
  // The same place as the node starts in, so the slide begins without a jump.
  slide.from = kKeyboardDown;
  slide.to = kKeyboardUp;
  slide.duration = 0.4f;
  view.keyboardtweenpos = &slide;
}

void build_buttons(GameObject& root, HighScoresView& view) {
  auto& bar = kit::node("Buttons", &root, {0, -330, 0});
  text_button("Button_Global", bar, {-360, 0, 0}, {160, 56}, "GLOBAL",
              [&view] { view.OnGlobalPressed(); });
  text_button("Button_Local", bar, {-180, 0, 0}, {160, 56}, "LOCAL",
              [&view] { view.OnLocalPressed(); });
  text_button("Button_Next", bar, {0, 0, 0}, {160, 56}, "NEXT", [&view] { view.OnNextPressed(); });
  text_button("Button_Menu", bar, {360, 0, 0}, {160, 56}, "MENU", [&view] { view.OnButtonMenu(); });
  // Both leaderboard buttons hang from one node, so the view can act on the pair through a single
  // reference.
  auto& service = kit::node("GameCenterButtons", &bar, {180, 0, 0});
  text_button("Button_GameCenter", service, {0, 34, 0}, {160, 30}, "BOARD",
              [&view] { view.OnGameCenterPressed(); });
  text_button("Button_Rank", service, {0, -34, 0}, {160, 30}, "RANK",
              [&view] { view.OnRankPressed(); });
  view.GameCenterButtons = &service;
}

}  // namespace

void build_high_scores_scene() {
  SceneArt::Register();
  // Prefabs are registered with the World by name, so a second build of the scene finds this one
  // there and skips it.
  if (!World::has_prefab(kRowPrefab)) World::register_prefab(kRowPrefab, make_row);
  auto& root = kit::node("UIRoot", nullptr);
  root.add_component<MyUIRoot>();
  kit::panel(kit::node("Background", &root), {1024, 768}, 0, kBackground);
  kit::label(kit::node("Title", &root, {0, 330, 0}), "HIGH SCORES", {600, 70}, 60, 1, kGold);

  // The frame, the row template and the globe first: the view reads them when it wakes, which
  // may be as soon as the next object is made.
  auto& frame = kit::node("Frame", &root, {0, 0, 0});
  auto& frame_panel = kit::panel(frame, {700, 470}, 1, {0, 0, 0, 0.35f});
  auto& contents = kit::node("FrameContents", &root);
  GameObject* templ = World::instantiate(kRowPrefab, {}, &contents);
  // Instantiating can yield null; the view is then given a null template.
  if (templ) {
    templ->name = "RowTemplate";
    templ->transform.local_position = kFirstRow;
  }
  auto& earth = kit::node("Earth", &root, {300, 330, 0});
  kit::art(earth, art::kHighScoresAtlas, "Earth", 2);

  auto& object = kit::node("HighScores", &root);
  auto& view = object.add_component<HighScoresView>();
  view.Frame = &frame_panel;
  view.FrameContents = &contents;
  view.RowPrefab = kRowPrefab;
  view.RowTemplate = templ;
  view.EarthObject = &earth;
  view.signing = {GameSettings::server_protocol, GameSettings::score_secret,
                  GameSettings::hmac_secret};
  view.PostScoreUrl = GameSettings::server_script(kPostScorePath);
  // The question mark opens the query part of the address. An empty address stays empty, so it can
  // still be told apart from a usable one.
  if (!view.PostScoreUrl.empty()) view.PostScoreUrl += "?";
  view.GetHighscoreUrl = GameSettings::server_script(kTablePath);
  // The platform's leaderboard first; when it cannot sign in (the stand-in never does) the
  // game server is used.
  view.AndroidUseServer = HighScores::Server::GAMECENTRE;
  view.RowHeight = kRowHeight;
  view.Sfx_keyclick = GameSounds::get("Sfx_keyclick");
  view.Sfx_keyboardon = GameSounds::get("Sfx_keyboardon");
  view.Sfx_keyboardoff = GameSounds::get("Sfx_keyboardoff");
  view.SFX_PressedMenu = GameSounds::get("SFX_PressedMenu");
  view.MenuAudio = &object.add_component<AudioSource>();

  build_buttons(root, view);
  build_keyboard(root, view);
}

}  // namespace bv::game
