#pragma once
// The one meter mechanism of the cabinet: an int32 `Value` shown on a label, with the blink
// that alternates the label between empty and the value. Credit, Bank, Win, FreeGames and
// GCMultiplier store their value in the secured store (StoredMeter); Bet only blinks (Meter).
//
// Every meter class is a singleton whose operations are static and act on `instance`
// (SingletonMeter<T>): `Credit::ValueAdj(-stake)`, `Win::ValueSet(0)`, `Bank::Flash(0.1f, true)`.
// With no instance (no game scene) the getters give 0 and the changes do nothing.
//
// Moving money between meters: NEVER write `Bank::ValueSet(w); Credit::ValueAdj(step);` — that
// is two saves of the store, and a crash between them loses the step. Use
// `StoredMeter::Move(*Bank::instance, *Credit::instance, step)`, or for any other combination a
// MeterChange: each change is stored without saving, then the store is saved once.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "src/core/blink.h"
#include "src/record/game_in_progress.h"
#include "src/record/store_change.h"

namespace bv::game {

// A value on a label, and its blink.
class Meter : public Component {
 public:
  int32_t Value = 0;
  Weak<Label> SpriteDisplay;
  bool flashing = false;
  Blink blinker;
  bool& flashphase = blinker.phase;    // true while the number is shown
  double& flashtime = blinker.due;     // game time of the next blink step
  float& flashspeed = blinker.period;  // seconds between blink steps

  // `flash` false shows `Value` at once; true starts the blink with the number shown first.
  virtual void flash(float speed, bool on);
  // The per-frame blink step (update() runs it).
  void blink();
  // A meter that is not blinking has nothing to do each frame until flash() starts it.
  void update() override {
    blink();
    if (!flashing) set_idle(true);
  }

  // The label shows `Value`, or `value`, or an empty text. While nothing is drawn the label is
  // left alone and what it should show is kept for when drawing resumes (on_drawn).
  void show_value() { show(Value); }
  void show(int32_t value);
  void show_blank();
  virtual void show_text(const std::string& text);
  void on_drawn() override;

 private:
  int32_t shown_ = 0;
  bool blank_ = false;
  bool unshown_ = false;  // a change of the label waits for drawing to resume
  void refresh_label();
};

class MeterChange;

// A meter whose value lives under `key` in the secured store. Every change is stored and the
// store saved at once (unless it is part of a MeterChange).
class StoredMeter : public Meter {
 public:
  // Reads `Value` from the store (default 0), clamped to 0 … limit() with a log line, and shows
  // it: a stored value outside the meter's range is damage, whatever the file's signature says.
  void load();
  // `Value` = `value` (not clamped), stored and saved; shown when `show_it`.
  void set(int32_t value, bool show_it = true);
  // `Value` += `adj` clamped to 0 … limit(), stored and saved; shown when `show_it`.
  int32_t adjust(int32_t adj, bool show_it = true);
  // Moves `amount` from one meter to the other in one save: `from` drops and `to` rises by the
  // same amount, both shown. The amount is cut to what `from` holds and `to` can take, so the
  // sum is kept; returns the amount moved.
  static int32_t Move(StoredMeter& from, StoredMeter& to, int32_t amount);
  // The same as part of a larger change (saved when it ends).
  static int32_t Move(MeterChange& change, StoredMeter& from, StoredMeter& to, int32_t amount);

  virtual const char* key() const = 0;
  // Upper clamp of adjust().
  virtual int32_t limit() const { return GameMeters::kMoneyLimit; }

 protected:
  // After each change has been written to the store (before the save): plain copies.
  virtual void stored() {}

 private:
  friend class MeterChange;
  // Value, store and label, without saving.
  void write(int32_t value, bool show_it);
};

// Meter changes as part of one write of the secured store (StoreChange): each is applied and
// stored as it is made; the store is saved once when the MeterChange ends (or at commit()).
//   { MeterChange c; c.set(*Bank::instance, w); c.adjust(*Credit::instance, step); }
class MeterChange : public StoreChange {
 public:
  void set(StoredMeter& meter, int32_t value, bool show_it = true);
  int32_t adjust(StoredMeter& meter, int32_t adj, bool show_it = true);
};

// The static face of a singleton meter class T (T derives from SingletonMeter<T>). A meter that
// is not stored derives from SingletonMeter<T, Meter>: its setters are never instantiated, as a
// plain Meter has nothing to store.
template <class T, class Base = StoredMeter>
class SingletonMeter : public Base {
 public:
  static inline T* instance = nullptr;

  static int32_t ValueGet() { return instance ? instance->Value : 0; }
  static void ValueSet(int32_t val) {
    if (instance) instance->set(val, true);
  }
  static int32_t ValueAdj(int32_t adj) { return instance ? instance->adjust(adj, true) : 0; }
  static int32_t ValueAdjNOSHOW(int32_t adj) { return instance ? instance->adjust(adj, false) : 0; }
  // The label shows `tempval`; the value and the store are untouched.
  static void ValueShowTemp(int32_t tempval) {
    if (instance) instance->show(tempval);
  }
  static void ValueUpdate() {
    if (instance) instance->show_value();
  }
  static void Flash(float speed, bool flash) {
    if (instance) instance->flash(speed, flash);
  }

 protected:
  // The singleton check of the set-up; false (after the log line) for a second instance.
  bool claim() { return claim_singleton(instance, static_cast<T*>(this)); }
  void on_destroy() override { release_singleton(instance, static_cast<T*>(this)); }
};

}  // namespace bv::game
