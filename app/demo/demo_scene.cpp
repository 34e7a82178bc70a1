/*
 * Builds a scene of labels, sprites, tweens and a button, and supplies the components that keep it
 * moving. register_scene() fills the atlas and then registers build(), which creates the objects
 * under one root that FitLayout rescales, so positions and sizes are written for a 1024 x 768
 * layout. Button presses travel through callbacks to PressCounter, while Clock and FillSweep read
 * the game time.
 */
#include "app/demo/demo_scene.h"

#include <cmath>
#include <cstdio>

#include "app/demo/demo_art.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "engine/widgets/ui_button.h"

namespace bv::demo {
namespace {

constexpr const char* kAtlas = "Demo";
constexpr Color kGold{1, 0.82f, 0.25f, 1};

void add_art() {
  auto coin = make_coin(128);
  // The rectangle covers the whole image, so it has to change together with the size passed to
  // make_coin().
  Atlases::add(kAtlas, "Coin", {coin, {0, 0, 128, 128}});
  auto face = make_button_face(320, 96);
  Atlases::add(kAtlas, "ButtonFace", {face, {0, 0, 320, 96}});
}

GameObject& place(const std::string& name, GameObject& parent, Vec2 at) {
  GameObject& o = World::create(name, &parent);
  o.transform.local_position = {at.x, at.y, 0};
  return o;
}

Label& add_label(GameObject& o, std::string text, float height, Color color, int depth) {
  Label& l = o.add_component<Label>();
  l.text = std::move(text);
  l.line_height = height;
  l.size = {1000, height * 1.5f};
  l.color = color;
  l.depth = depth;
  return l;
}

Sprite& add_sprite(GameObject& o, const char* name, Vec2 size, int depth) {
  Sprite& s = o.add_component<Sprite>();
  s.atlas = kAtlas;
  s.sprite_name = name;
  s.size = size;
  s.depth = depth;
  return s;
}

void build_coins(GameObject& root) {
  GameObject& spinner = place("CoinSpin", root, {-300, 40});
  add_sprite(spinner, "Coin", {160, 160}, 5);
  // A full turn ends at the angle it began with, so the jump back at the end of a loop doesn't
  // show.
  auto& spin = spinner.add_component<TweenRotation>(Vec3{0, 0, 0}, Vec3{0, 0, -360}, 2.f);
  spin.style = Tween::Style::Loop;
  spin.play_forward();

  GameObject& bobber = place("CoinBob", root, {0, 40});
  add_sprite(bobber, "Coin", {160, 160}, 5);
  // These are local positions with x at 0, matching where the coin was placed; another x in
  // place() would be overwritten by the tween.
  auto& bob = bobber.add_component<TweenPosition>(Vec3{0, 10, 0}, Vec3{0, 70, 0}, 1.f);
  bob.style = Tween::Style::PingPong;
  bob.easing = Tween::Easing::EaseInOut;
  bob.play_forward();

  GameObject& filler = place("CoinFill", root, {300, 40});
  add_sprite(filler, "Coin", {160, 160}, 5).fill.direction = Fill::Direction::Radial;
  filler.add_component<FillSweep>();
}

void build_button(GameObject& root) {
  GameObject& counter_label = place("PressCount", root, {0, -265});
  auto& counter = counter_label.add_component<PressCounter>();
  counter.label = &add_label(counter_label, "Presses: 0", 36, {1, 1, 1, 1}, 10);

  GameObject& b = place(kButtonName, root, {0, -160});
  add_sprite(b, "ButtonFace", {320, 96}, 10);
  b.add_component<Collider>().size = {320, 96};
  // The caption is a child of the button, so it shrinks with the face when on_press scales it.
  add_label(place("Caption", b, {0, 4}), "PRESS ME", 40, {1, 1, 1, 1}, 11);
  auto& chime = b.add_component<AudioSource>();
  chime.clip = share(synth::chime(880, 0.6f));
  auto& button = b.add_component<UIButton>();
  // The handlers hold weak references and test them before use, so one that runs after its target
  // is destroyed does nothing. Capturing the plain references would leave them dangling.
  Weak<GameObject> face = &b;
  Weak<AudioSource> sound = &chime;
  button.on_press = [face, sound] {
    if (face) face->transform.local_scale = {0.94f, 0.94f, 1};
    if (sound) sound->play();
  };
  button.on_release = [face] {
    if (face) face->transform.local_scale = {1, 1, 1};
  };
  Weak<PressCounter> count = &counter;
  // Counting hangs on the click, apart from the press and release handlers, which only give
  // feedback.
  button.on_click = [count] {
    if (count) count->count();
  };
}

void build() {
  GameObject& root = World::create("UIRoot");
  root.add_component<FitLayout>();

  Picture& backdrop = place("Backdrop", root, {0, 0}).add_component<Picture>();
  backdrop.image = make_backdrop(256, 192);
  backdrop.size = {1024, 768};

  add_label(place("Title", root, {0, 270}), "BRIGHTVAULT", 110, kGold, 10);
  add_label(place("Subtitle", root, {0, 190}), "engine demo: widgets, tweens, routines, input", 30,
            {0.85f, 0.85f, 1, 1}, 10);
  build_coins(root);
  build_button(root);

  GameObject& hint = place("Hint", root, {0, -340});
  add_label(hint, "click the button or press Space", 26, {1, 1, 1, 1}, 10);
  auto& blink = hint.add_component<TweenAlpha>(1.f, 0.25f, 0.8f);
  blink.style = Tween::Style::PingPong;
  blink.play_forward();

  GameObject& clock = place("Clock", root, {-380, 350});
  auto& clock_label = add_label(clock, "", 24, {0.7f, 0.7f, 0.8f, 1}, 10);
  // Replaces the 1000-unit width from add_label(), which is too wide for left-aligned text in this
  // corner.
  clock_label.size = {220, 36};
  clock_label.align = TextAlign::Left;
  // The label has to be set before start() runs, because start() hands the routine its own copy of
  // the reference.
  clock.add_component<Clock>().label = &clock_label;
}

}  // namespace

void register_scene() {
  add_art();
  World::register_scene(kSceneName, build);
}

void PressCounter::count() {
  ++presses;
  if (label) label->text = "Presses: " + std::to_string(presses);
}

void FitLayout::fit() {
  transform().local_scale = Screen::layout_root_scale();
}

void Clock::start() {
  start_routine(tick(label));
}

// Being static and taking the label by value, the routine keeps what it needs in its own frame and
// never touches the Clock object. The loop has no exit of its own: if the label goes, it skips the
// text and goes on waiting.
Routine Clock::tick(Weak<Label> label) {
  for (;;) {
    char text[32];
    std::snprintf(text, sizeof text, "time %.1f s", Time::time());
    if (label) label->text = text;
    co_await seconds(0.1);
  }
}

void FillSweep::update() {
  if (auto* sprite = game_object().get_component<Sprite>()) {
    // The remainder keeps the amount from 0 up to but not including 1: with a period of 3, time
    // 4.5 gives 1.5 turns and so 0.5. A period of zero would divide by zero.
    sprite->fill.amount = static_cast<float>(std::fmod(Time::time() / period, 1.0));
  }
}

}  // namespace bv::demo
