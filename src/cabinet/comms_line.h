#pragma once
// The comms line of the base game: the label that slides into view with a numbered message from
// the game server and slides away once the sliding glass has settled for a few seconds. Each
// numbered message shows once per installation ("messnumber" only grows between messages
// numbered 0, which always show); one message can wait for the next start ("messshow",
// "message"). The settings store keeps all three. This component sits on the comms label's
// object with the label's slide; BaseGame's Comms_ShowMessage, Comms_QueueMessage and
// Comms_CheckShowMessage call the statics with its CommsLabel, and its Sfx_CommsOn and
// Sfx_CommsOff are the sounds of the slide.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tweens.h"

namespace bv::game {

class CommsLine : public Component {
 public:
  static constexpr double kShowSeconds = 3;

  // Set in the scene: forward brings the label into view.
  Weak<TweenPosition> CommsTween;

  // Nothing when `number` is not 0 and a message numbered as high was shown or queued already.
  static void ShowMessage(Label* label, int32_t number, const std::string& message);
  static void QueueMessage(int32_t number, const std::string& message);
  // Shows the queued message, if one waits.
  static void CheckShowMessage(Label* label);

 private:
  static bool AlreadyShown(int32_t number);
  // Puts `message` on the label and slides it in, if the label has its comms line.
  static void Present(Label* label, const std::string& message);
  void SlideIn();
  Routine DelayedClose();
  RoutineId closing_ = 0;
};

}  // namespace bv::game
