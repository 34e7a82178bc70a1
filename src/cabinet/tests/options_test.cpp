/*
 * Drives an options panel and its two volume knobs through pointer drags and direct calls, and
 * checks the dials, stored settings, sounds and play limits that follow. The fixture builds a
 * small scene: the Options object, a sliding box beside it, and two knobs in the box that report
 * to Options by method name. A drag therefore runs from Input through a knob to Options and ends
 * in SettingsStore and Gen. Volumes are whole percentages in the store and fractions from 0 to 1
 * on the knobs. Delays are counted in frames of a sixtieth of a second.
 */
#include "src/cabinet/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/ui_button.h"
#include "src/cabinet/tests/sound_fixture.h"
#include "src/cabinet/ui_volume_knob.h"
#include "src/record/session.h"

namespace bv::game {
namespace {

// A component that records what a knob reports.
class Receiver : public Component {
 public:
  // One entry per OnChange in order of arrival, so a test can check how many reports came as well
  // as their values.
  std::vector<float> values;
  bool receive(std::string_view name, const MessageArg& arg) override {
    if (name != "OnChange") return false;
    values.push_back(MethodTable<Receiver>::as<float>(arg));
    return true;
  }
};

class OptionsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Gen::SetMUSVolume(50);
    Gen::SetSFXVolume(30);
    root = &World::create("UIRoot");
    root->transform.local_scale = Screen::layout_root_scale();
    // Options hangs beside the box and not inside it, so hiding the box leaves the Options object
    // itself active.
    auto& options_object = World::create("Options", root);
    options = &options_object.add_component<Options>();
    box = &World::create("OptionsBox", root);
    tween = &box->add_component<TweenPosition>(Vec3{0, -600, 0}, Vec3{0, 0, 0}, 0.3f);
    options->OptionsBox = box;
    options->Tweenpos = tween;
    options->SFX_SfxChangeTone = tone;
    options->MUSKnob = &make_knob("MUSKnob", {-85, 0, 0}, "OnMUSChange", options_object);
    options->SFXKnob = &make_knob("SFXKnob", {85, 0, 0}, "OnSFXChange", options_object);
    // The first frame runs only after the box, tween and knobs are assigned, so Options finds them
    // all when it starts.
    step();
  }
  UIVolumeKnob& make_knob(const char* name, Vec3 at, const char* method, GameObject& receiver) {
    auto& object = World::create(name, box);
    object.transform.local_position = at;
    // The knob centres are 170 units apart and each collider reaches 60 units from its centre, so
    // the two areas do not overlap.
    object.add_component<Collider>().size = {120, 120};
    object.add_component<bv::UIButton>();
    auto& knob = object.add_component<UIVolumeKnob>();
    knob.TargetRotate = &World::create("Dial", &object);
    knob.EventReceiver = &receiver;
    knob.EventFunction = method;
    return knob;
  }
  // The dial turns 270 degrees over the knob's travel: 135 at value 0, 0 at 0.5 and -135 at 1. The
  // knob must have its TargetRotate set, as make_knob does.
  static float dial_angle(const UIVolumeKnob& knob) {
    return knob.TargetRotate.get()->transform.local_euler.z;
  }
  // Presses the knob with the pointer, moves it `units` up in layout units and lets go.
  static void drag_up(const UIVolumeKnob& knob, float units) {
    const Vec2 at = Screen::world_to_pixel(
        {knob.game_object().world_position().x, knob.game_object().world_position().y});
    const float pixels = units * Screen::height() / Screen::kLayoutHeight;
    Input::pointer_down(0, at);
    step();
    // The 17 pixels sideways check that horizontal movement adds nothing to the value. Each
    // pointer state gets its own frame, so the press, the move and the release are seen
    // separately.
    Input::pointer_down(0, {at.x + 17, at.y + pixels});
    step();
    Input::pointer_up(0);
    step();
  }

  const ClipRef tone = clip("tone");
  GameObject* root = nullptr;
  GameObject* box = nullptr;
  TweenPosition* tween = nullptr;
  Options* options = nullptr;
};

TEST_F(OptionsTest, StartsClosedWithTheKnobsAtTheVolumes) {
  EXPECT_FALSE(options->showing);
  EXPECT_FALSE(box->active_self());
  EXPECT_FLOAT_EQ(options->MUSKnob.get()->Value, 0.5f);
  EXPECT_FLOAT_EQ(options->SFXKnob.get()->Value, 0.3f);
  EXPECT_FLOAT_EQ(dial_angle(*options->MUSKnob.get()), -270 * 0.5f + 135);
  EXPECT_FALSE(sfx->is_playing()) << "setting the knobs reports nothing";
}

TEST_F(OptionsTest, ThePanelTogglesAndHidesASecondAfterClosing) {
  options->OnOptionsPressed();
  EXPECT_TRUE(box->active_self());
  // The tween lasts 0.3 s, which is 18 frames, so 30 frames are enough for it to finish.
  step(30);
  EXPECT_FLOAT_EQ(tween->factor(), 1);
  options->OnOptionsPressed();
  EXPECT_FALSE(options->showing);
  step(50);
  EXPECT_TRUE(box->active_self()) << "it slides away before it hides";
  // 50 + 15 = 65 frames after closing, just past the 60 that make one second.
  step(15);
  EXPECT_FALSE(box->active_self());

  options->OnOptionsPressed();
  options->OnOptionsClose();
  step(30);
  options->OnOptionsPressed();
  // 30 + 60 = 90 frames have passed since the close, so a hide still pending from it would have
  // fired by now.
  step(60);
  EXPECT_TRUE(box->active_self()) << "opened again within the second: the old hide is void";
}

TEST_F(OptionsTest, AKnobDraggedThirtyUnitsUpFromHalfReportsEighty) {
  for (Vec2 screen : {Vec2{1024, 768}, Vec2{2048, 1536}, Vec2{1920, 1080}}) {
    Screen::set_size(static_cast<int>(screen.x), static_cast<int>(screen.y));
    root->transform.local_scale = Screen::layout_root_scale();
    // Puts the volume back to 50, so the 80 left by the previous screen size cannot satisfy the
    // checks of this pass.
    Sounds::SetMUSVolume(50);
    auto& knob = *options->MUSKnob.get();
    knob.SetValue(0.5f);
    options->OnOptionsPressed();
    step(30);
    drag_up(knob, 30);
    EXPECT_NEAR(knob.Value, 0.8f, 1e-4) << screen.x << "x" << screen.y;
    EXPECT_FLOAT_EQ(dial_angle(knob), -270 * knob.Value + 135);
    EXPECT_EQ(SettingsStore::get().get_int("MUSVolume", 0), 80) << screen.x;
    EXPECT_FLOAT_EQ(Gen::MUS_Volume, 0.8f);
    EXPECT_EQ(SettingsStore::get().get_int("VolumeSet", 0), 1);
    options->OnOptionsClose();
    // 90 frames outlast the one-second hide, so the next size starts from a panel that is fully
    // closed.
    step(90);
  }
}

TEST_F(OptionsTest, TheKnobStopsAtTheEndsOfItsTravelAndIgnoresSideways) {
  auto& receiver = World::create("Receiver").add_component<Receiver>();
  auto& knob = *options->SFXKnob.get();
  knob.EventReceiver = &receiver.game_object();
  knob.EventFunction = "OnChange";
  knob.SetValue(0.5f);
  // The full travel is 100 units. Sideways leaves 0.5; 80 up would give 1.3 and is held at 1; 250
  // down is held at 0; 10 up then gives 0.1. The excess beyond an end is dropped, otherwise the
  // last drag would not move the value at once.
  knob.OnDrag({300, 0});
  knob.OnDrag({0, 80});
  knob.OnDrag({0, -250});
  knob.OnDrag({0, 10});
  EXPECT_THAT(receiver.values, ::testing::Pointwise(::testing::FloatNear(1e-6f),
                                                    std::vector<float>{0.5f, 1, 0, 0.1f}));
  // Angle is -270 × 0.1 and leaves out the 135 degree offset that the dial's own rotation carries.
  EXPECT_FLOAT_EQ(knob.Angle, -27);
}

TEST_F(OptionsTest, AVolumeChangeSoundsTheToneUnlessAnEffectPlays) {
  options->OnSFXChange(0.6f);
  EXPECT_TRUE(playing(sfx, tone));
  EXPECT_FLOAT_EQ(sfx->volume, 0.6f);
  const ClipRef effect = clip("effect", 1);
  // With an effect playing, the volume change is still stored, but the tone must not replace the
  // effect on the shared source.
  Sounds::PlaySFX(effect);
  options->OnMUSChange(0.2f);
  EXPECT_TRUE(playing(sfx, effect));
  EXPECT_EQ(SettingsStore::get().get_int("MUSVolume", 0), 20);
  EXPECT_EQ(SettingsStore::get().get_int("SFXVolume", 0), 60);
}

TEST_F(OptionsTest, ALimitSwitchShowsAndStoresTheNextChoiceAndANewIntervalCountsFromNow) {
  auto& label = World::create("LossLimitLabel").add_component<Label>();
  options->LimitLabels[static_cast<size_t>(Limit::AutoLossLimit)] = &label;
  options->OnLossLimitPressed();
  EXPECT_EQ(label.text, "LOSS LIMIT: 100");
  EXPECT_EQ(SettingsStore::get().get_int(PlayLimits::Key(Limit::AutoLossLimit), -1), 100);
  // Fifty minutes into the session the player asks for a check every 15: the first is due 15
  // minutes after the choice, not at once.
  Session::Begin();
  Time::begin_frame(50 * 60, 50 * 60);
  options->OnRealityCheckPressed();
  EXPECT_FALSE(Session::RealityCheckDue());
  // begin_frame takes the time passed since the last frame, so this moves the clock on by 15
  // minutes, to 65 in total.
  Time::begin_frame(15 * 60, 15 * 60);
  EXPECT_TRUE(Session::RealityCheckDue());
}

}  // namespace
}  // namespace bv::game
