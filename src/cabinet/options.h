#pragma once
// Options: the options panel with the music and effects knobs. Its button toggles it: it slides
// into view, and slides away and hides a second later. A knob's change sets the volume at once,
// remembers that the player chose ("VolumeSet"), and sounds a tone at the new effects volume
// unless an effect is already playing. Each knob's value shows beside it. The quick-play switch
// ("QuickPlay" in the plain settings store) shortens the gamble's reveal. The play limits
// (play_limits.h) each have a switch that steps through its choices. Its information line says
// which return variant the machine plays and what it returns.
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/message.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tweens.h"
#include "src/cabinet/ui_volume_knob.h"
#include "src/record/play_limits.h"

namespace bv::game {

class Options : public Component {
 public:
  static constexpr double kHideDelay = 1;
  static constexpr float kPercentSlack = 1e-3f;

  // Set in the scene.
  ClipRef SFX_SfxChangeTone;
  Weak<GameObject> OptionsBox;
  Weak<TweenPosition> Tweenpos;  // forward: the panel in view
  Weak<UIVolumeKnob> MUSKnob;
  Weak<UIVolumeKnob> SFXKnob;
  Weak<Label> MUSValue, SFXValue, QuickPlayLabel, InfoLabel;
  std::array<Weak<Label>, PlayLimits::kCount> LimitLabels;  // in the order of Limit

  bool showing = false;

  void OnOptionsPressed();
  void OnOptionsClose();
  // A knob's value, 0 to 1.
  void OnSFXChange(float value);
  void OnMUSChange(float value);
  void DelayedDisable();
  void OnQuickPlayPressed();
  static bool QuickPlay();
  void OnRealityCheckPressed();
  void OnAutoGamesPressed() { next_limit(Limit::AutoGames); }
  void OnLossLimitPressed() { next_limit(Limit::AutoLossLimit); }
  void OnWinAbovePressed() { next_limit(Limit::AutoWinAbove); }
  // A knob's value as a volume from 0 to 100.
  static int percent(float value);

  void start() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

 private:
  void chose_volume();
  void next_limit(Limit limit);
  void show_values();
};

}  // namespace bv::game
