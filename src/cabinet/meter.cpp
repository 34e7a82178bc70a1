/*
 * Carries a meter's value to its label and, for stored meters, to the secured store. Changes to
 * stored meters pass through MeterChange::set(), which calls write() and then marks the store as
 * written. What the label should show is held apart from Value, so blinking, temporary numbers and
 * undrawn periods leave the value untouched.
 */
#include "src/cabinet/meter.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

int32_t clamped_sum(int32_t value, int32_t adj, int32_t limit) {
  // Summed in 64 bits so that a large adjustment cannot overflow before the clamp; 50 with -80
  // gives 0.
  const int64_t sum = static_cast<int64_t>(value) + adj;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, limit));
}

}  // namespace

void Meter::flash(float speed, bool on) {
  blinker.restart(speed);
  flashing = on;
  // update() idles a meter that is not flashing, so it must be woken here or the blink would never
  // step.
  if (on) set_idle(false);
  if (!on) show_value();
}

void Meter::blink() {
  if (!blinker.step() || !flashing) return;
  if (flashphase) {
    show_value();
  } else {
    show_blank();
  }
}

void Meter::show(int32_t value) {
  shown_ = value;
  blank_ = false;
  refresh_label();
}

void Meter::show_blank() {
  blank_ = true;
  refresh_label();
}

void Meter::refresh_label() {
  // While nothing is drawn, only the latest number or blank is remembered, so one label write
  // catches up when drawing resumes.
  unshown_ = !World::drawn();
  if (!unshown_) show_text(blank_ ? std::string() : std::to_string(shown_));
}

void Meter::on_drawn() {
  if (unshown_) refresh_label();
}

void Meter::show_text(const std::string& text) {
  if (auto* label = SpriteDisplay.get()) label->text = text;
}

void StoredMeter::load() {
  const int32_t stored = StoreChange::GetInt(key(), 0);
  // The clamped value is not written back here; the store keeps the old number until the next
  // change.
  Value = std::clamp(stored, 0, limit());
  if (Value != stored) {
    D::warn("{0}: the stored {1} is outside 0 to {2}; the meter starts at {3}", key(), stored,
            limit(), Value);
  }
  show_value();
}

void StoredMeter::write(int32_t value, bool show_it) {
  Value = value;
  StoreChange::SetInt(key(), Value);
  if (show_it) show_value();
  stored();
}

void StoredMeter::set(int32_t value, bool show_it) {
  MeterChange change;
  change.set(*this, value, show_it);
}

// Returns the new value, not the amount applied: 30 adjusted by -50 returns 0.
int32_t StoredMeter::adjust(int32_t adj, bool show_it) {
  set(clamped_sum(Value, adj, limit()), show_it);
  return Value;
}

int32_t StoredMeter::Move(StoredMeter& from, StoredMeter& to, int32_t amount) {
  MeterChange change;
  return Move(change, from, to, amount);
}

int32_t StoredMeter::Move(MeterChange& change, StoredMeter& from, StoredMeter& to, int32_t amount) {
  // If from holds 30 and to is 10 below its limit, room is 10 and a request for 25 moves 10. A
  // negative amount, an empty source or a full target moves nothing.
  const int32_t room = std::max(0, std::min(from.Value, to.limit() - to.Value));
  amount = std::clamp(amount, 0, room);
  change.set(from, from.Value - amount);
  change.set(to, to.Value + amount);
  return amount;
}

void MeterChange::set(StoredMeter& meter, int32_t value, bool show_it) {
  meter.write(value, show_it);
  wrote_store();
}

int32_t MeterChange::adjust(StoredMeter& meter, int32_t adj, bool show_it) {
  set(meter, clamped_sum(meter.Value, adj, meter.limit()), show_it);
  return meter.Value;
}

}  // namespace bv::game
