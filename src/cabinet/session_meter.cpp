#include "src/cabinet/session_meter.h"

#include <algorithm>
#include <cmath>

#include "src/core/developer_switches.h"
#include "src/record/session.h"

namespace bv::game {

void SessionMeter::start() {
  if (!claim()) return;
  refresh();
}

void SessionMeter::update() {
  if (DeveloperSwitches::InFastAuto) return;  // nothing that only shows in fast auto-play
  blink();
  refresh();
}

void SessionMeter::show_text(const std::string& text) {
  // The number with its sign, as a net position reads (the blink's empty text stays empty).
  Meter::show_text(text.empty() ? text : Session::Signed(Value));
}

void SessionMeter::refresh() {
  const auto net = static_cast<int32_t>(
      std::clamp<int64_t>(Session::Net(), -GameMeters::kMoneyLimit, GameMeters::kMoneyLimit));
  if (net != Value || shown_seconds_ < 0) {
    Value = net;
    show_value();
  }
  const auto seconds = static_cast<int64_t>(std::floor(Session::Seconds()));
  if (seconds == shown_seconds_) return;
  shown_seconds_ = seconds;
  if (auto* label = TimeDisplay.get()) label->text = Session::Clock(seconds);
}

}  // namespace bv::game
