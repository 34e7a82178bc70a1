#pragma once
// The comms line of the base game: a label showing a numbered message from the game server once
// per installation, or a message queued for the next start ("messnumber", "messshow" and
// "message" in the settings store). Interim: until the banner work is done the message is put
// on the label at once and stays there; nothing slides and no sound plays. BaseGame's
// Comms_ShowMessage, Comms_QueueMessage and Comms_CheckShowMessage call these.
#include <cstdint>
#include <string>

#include "engine/widgets/label.h"

namespace bv::game {

struct CommsLine {
  // Nothing when `number` is not 0 and a message numbered as high was shown already.
  static void ShowMessage(Label* label, int32_t number, const std::string& message);
  static void QueueMessage(int32_t number, const std::string& message);
  // Shows the queued message, if one waits.
  static void CheckShowMessage(Label* label);
};

}  // namespace bv::game
