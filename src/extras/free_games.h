#pragma once
// FreeGames: the free games remaining, stored under "FreeGames" (0 to 9000). The count shows on
// two labels; while any remain the second label's panel and the red free-games overlay are
// shown. Won on the top-game wheel (Award counts them in), used up one per game by the flow.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "src/cabinet/meter.h"

namespace bv::game {

class FreeGames : public SingletonMeter<FreeGames> {
 public:
  static constexpr int32_t kLimit = 9000;

  Weak<Label>& SpriteDisplayTop = SpriteDisplay;
  Weak<Label> SpriteDisplayBot;
  Weak<GameObject> RedOverlay;

  const char* key() const override { return "FreeGames"; }
  int32_t limit() const override { return kLimit; }
  void start() override;

  // Clamped to 0 … 9000, stored and saved; the labels are left alone.
  static void ValueSetNOSHOW(int32_t val);
  // The award: the games are added within `change`, so what the caller records with them is
  // the same save; the routine counts the labels up to the new count (the win meter's
  // count-up), at once in the fast test mode. Commit the change before the next frame.
  static Routine Award(MeterChange& change, int32_t games, ClipRef chink, ClipRef trill);

  // Both labels show `text`; the mode follows `Value`.
  void show_text(const std::string& text) override;
  // The second label's panel and the overlay, shown while free games remain; Bet and Lines are
  // locked meanwhile.
  void ShowMode();

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 protected:
  void stored() override { ShowMode(); }
};

}  // namespace bv::game
