#pragma once
// The comms line of the base game, the message bar at the top of the glass. Between messages
// it talks: its resting text says what just happened and what the player can do now (SetText,
// set at each turn of the game). A numbered message from the game server slides in over it and
// slides away once the sliding glass has settled for a few seconds, and the resting text, kept
// meanwhile, slides back. Each numbered message shows once per installation ("messnumber" only
// grows between messages numbered 0, which always show); one message can wait for the next
// start ("messshow", "message"). The settings store keeps all three. This component sits on
// the comms label's object with the label's slide, and owns the label and the slide's sounds;
// BaseGame's Comms_ShowMessage, Comms_QueueMessage and Comms_CheckShowMessage call its statics.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tweens.h"

namespace bv::game {

class CommsLine : public Component {
 public:
  static constexpr double kShowSeconds = 3;
  static constexpr float kFitShare = 0.94f;  // of the label's width a line's ink may fill

  static inline CommsLine* instance = nullptr;

  // Set in the scene: forward brings the label into view.
  Weak<TweenPosition> CommsTween;
  Weak<Label> CommsLabel;
  ClipRef Sfx_CommsOn, Sfx_CommsOff;

  // Nothing when `number` is not 0 and a message numbered as high was shown or queued already.
  static void ShowMessage(int32_t number, const std::string& message);
  static void QueueMessage(int32_t number, const std::string& message);
  // Shows the queued message, if one waits.
  static void CheckShowMessage();
  // The label's resting text (the welcome line, then what the game says), without a slide;
  // kept for later while a server message is in view.
  static void SetText(const std::string& text);
  // What the label shows; empty without a comms line.
  static std::string Text();
  // The resting text, shown now or once a message has had its time.
  static std::string RestingText();
  // The game's word on what just happened or what can be done now: the resting text, except
  // in fast auto-play, where nothing is drawn.
  static void Say(const std::string& text);

  void awake() override { claim_singleton(instance, this); }
  void on_destroy() override { release_singleton(instance, this); }
  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 private:
  static bool AlreadyShown(int32_t number);
  // Puts `message` on the label and slides it in.
  static void Present(const std::string& message);
  void SlideIn();
  // Puts `text` on the label, at a size that fits it.
  void show(const std::string& text);
  Routine DelayedClose();
  RoutineId closing_ = 0;
  bool message_showing_ = false;
  std::string resting_;
  float full_height_ = 0;  // the label's own text size, taken on first use
};

}  // namespace bv::game
