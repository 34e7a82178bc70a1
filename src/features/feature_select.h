#pragma once
// FeatureSelect: three or more feature symbols on consecutive reels from the left stop the cycle
// after the win presentation and offer three closed boxes on a turning carousel ("Pick a box").
// The picked box opens on one of the three bonus features; its object ("Pickawin", "JewelTrain"
// or "Knockouts" followed by "PreFab") is created at FeaturePoint, told how many symbols started
// it ("InitFeature"), played ("Play"), and destroyed once it has paid and cleared Playing. The
// first three feature selects of a new player give the three features in a fixed order
// ("NextFeature" in the secured store); later ones are drawn from What_Feature.
#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/message.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/animation.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/core/control.h"
#include "src/features/reel_window.h"
#include "src/rules/feature_select_tables.h"

namespace bv::game {

class FeatureSelect : public Component, public FeatureSelectTables {
 public:
  static constexpr int kBoxes = 3;
  static constexpr const char* kNextFeatureKey = "NextFeature";
  // Steps of the game's record: the feature a box gave, and what the feature paid.
  static constexpr const char* kChosenStep = "feature";
  static constexpr const char* kPaidStep = "feature_win";

  static inline FeatureSelect* instance = nullptr;
  static inline bool Playing = false;
  static inline bool Selected = false;
  static inline int32_t oak = 0;
  static constexpr std::array<const char*, kBoxes> FeatureNames{"Pickawin", "JewelTrain",
                                                                "Knockouts"};

  // Set in the scene.
  Weak<GameObject> FeatureCarousel;
  Weak<GameObject> FeaturePoint;
  ClipRef SFX_HighlightSymbols, SFX_CarouselOn, SFX_CarouselOff, SFX_ChooseWTS, SFX_KeyTurn,
      SFX_LatchUp, SFX_LidUp, SFX_Boing;
  std::array<Weak<GameObject>, kBoxes> FeatureBoxes;
  std::array<Weak<Animation>, kBoxes> BoxAnimations;
  std::array<Weak<Sprite>, kBoxes> FeatureSprites;
  std::array<Weak<TweenPosition>, kBoxes> FeatureTweens;

  // Set by the code.
  Weak<TweenRotation> FeatureCarouselTween;
  std::array<int32_t, ReelWindow::kReels> Found{-1, -1, -1, -1, -1};
  bool Showing = false;
  int32_t FeatureChosenIdx = 0;
  Weak<GameObject> Feature;

  // Once per spin, on the window the cycle hands it: true when no feature select starts (the flow
  // goes on in the same frame).
  static bool GotFeature(const ReelWindow& window);
  // The feature object in play, or null.
  static GameObject* FeatureObject();

  void OnBoxPicked0() { pick(0); }
  void OnBoxPicked1() { pick(1); }
  void OnBoxPicked2() { pick(2); }
  void PresentSelectionBoxes();
  void PresentFeature();
  void RemoveFeature();
  void FeatureCarouselTweenDone();

  void start() override;
  void on_destroy() override;
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;
  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  Routine PlayFeatureSelect(ReelWindow window);
  // The reels scanned from the left: Found and oak.
  void scan(const ReelWindow& window);
  void pick(int box);
  Routine OpenBox(int box);
  static int32_t choose_feature();
  void turn_carousel(Vec3 from, Vec3 to);
  void show_boxes(bool on);
};

}  // namespace bv::game
