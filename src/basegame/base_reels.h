#pragma once
// BaseReels: the six reels (five main reels and the sixth, GC, reel). It chooses where each
// spinning reel stops, predicts the window before the reels move, runs the spin frame by frame
// (run, final step, bounce), plays the stop sounds, draws the symbols into the window slots
// (0Pos0 … 5Pos3; blurred while a long spin runs at full speed) and answers which symbol stands at
// a window row. It also scores the window against the win table (line_wins.cpp). A developer test
// placement steps single reels.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/message.h"
#include "engine/core/statics.h"
#include "engine/widgets/sprite.h"
#include "src/rules/base_data.h"

namespace bv::game {

class BaseReels : public Component {
 public:
  enum reel_state : int32_t {
    REEL_STOPPED = 0,
    REEL_SPINNING = 1,
    REEL_ENDSTEP = 2,
    REEL_BOUNCE = 3
  };

  static constexpr int kSlots = 5;  // window slots 0 to 3 used (rows -1 to 2)
  static constexpr int kMainSteps = 165, kMainMove = 70;
  static constexpr int kGCSteps = 98, kGCMove = 40;

  struct Reel_Struct {
    int32_t ReelNumber;
    int32_t CurPos;
    int32_t SymPos;
    int32_t Dist;
    int32_t Symsperreel;
    std::array<int32_t, kSlots> PredTop{};
    std::array<Weak<Sprite>, kSlots> WindowImages;
    std::array<Weak<GameObject>, kSlots> WindowPositions;
    std::array<float, kSlots> StartingY{};
    int32_t Delay;
    int32_t StepsPerReel;
    reel_state State;
    int32_t BounceAdj;
    int32_t StepsPerSymbol;
    int32_t BounceDist;
    int32_t MoveSize;
    int32_t RunSteps;
    int32_t EndStepSize;
    int32_t Direction;
    bool Blurred;
    int32_t ReelBit;

    Reel_Struct(int32_t reelnumber, int32_t curpos, int32_t symsperreel, int32_t SymYS,
                int32_t movesize);
  };

  static inline BaseReels* instance = nullptr;
  static inline bool in_fastauto = false;
  static inline bool Suspense = true;
  static inline int32_t allbgwinsfound_mask = 0;
  static inline std::array<int32_t, BaseData::BASEGAMEMAXLINES> bgwinsfound{};
  static inline std::array<std::string, 16> SymbolIndexes{};
  static inline std::array<std::string, 16> BlurIndexes{};
  // A reel shows its symbols sharp again for its last full-speed steps, so the stop reads.
  static constexpr int32_t kSharpRunSteps = 2;
  static std::array<Reel_Struct, BaseData::MAXGAMEREELS_COUNT> ReelData;

  bool InFrig = false;  // set in the scene: the test placement is enabled
  bool spin50 = false;  // the next spin turns each reel one whole revolution
  std::array<ClipRef, BaseData::MAXGAMEREELS_COUNT> ReelStopTones;
  std::array<ClipRef, BaseData::MAXGAMEREELS_COUNT> Sfx_Suspense;
  Weak<GameObject> FrigReelsObject;
  // The sprite name of each image number's picture.
  std::array<std::string, 16> SymbolImagesHL;
  // Each image number's blur strip, shown while a reel runs at speed (empty: the sharp one).
  std::array<std::string, 16> SymbolImagesBlur;

  static void GSTART();
  // Chooses the travel of each reel in `spinmask` and predicts the window.
  static void SetSpin(int32_t spinmask);
  static void StartSpin();
  // The reels of `checkmask` still moving; always 0 in the fast test mode.
  static int32_t inmotion(int32_t checkmask);
  // Every moving reel stands at once on the stop its spin was drawn to (a slam-stop): the
  // outcome was stored before they moved, so only the time changes.
  static void SlamStop();
  // The symbol at window row `dist` (-1 above the window, 0 top, 1 middle, 2 bottom); while a
  // spin is pending, where the reel will stop.
  static int32_t GetSymbol(int32_t reel, int32_t dist);
  static const std::string& GetHLSymbolImage(int32_t idx);
  static void Pred();
  static void ShowReels(int32_t mask);
  static void ReelsForward(int32_t r, int32_t cnt);
  static void ReelsBackwards(int32_t r, int32_t cnt);
  static void ClearSpinDists();
  static void PositionReels();
  // Where each reel stands once the pending spin is over: the strip position of its top row.
  static std::vector<int32_t> Stops();
  // Stands every reel still on `stops` (as Stops() gives them), shown at once; a stored game's
  // outcome put back on the reels.
  static void PlaceReels(const std::vector<int32_t>& stops);
  void DebugSymbols();

  // Line wins of the window (line_wins.cpp): the total for a bet of 1 over the lines of
  // `enabled`, each line's paying row in bgwinsfound.
  static int32_t win_analysis(int32_t enabled);
  static int32_t GetWinVal(int32_t winline);

  // Test placement: row 0 steps the reel named by the first character back one symbol, row 2
  // forward one, row 1 only clears; the next spin then turns each reel exactly once round.
  void FrigReels(const std::string& name, int32_t row);
  void OnFrigTOP(GameObject* pressed);
  void OnFrigMID(GameObject* pressed);
  void OnFrigBOT(GameObject* pressed);

  void start() override;
  void update() override;
  void on_destroy() override { release_singleton(instance, this); }
  bool receive(std::string_view name, const MessageArg& arg) override;
  bool answers(std::string_view name) const override;

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static void step_reel(Reel_Struct& reel);
  // The picture of `image` on `reel` as it moves now: its blur strip while at full speed.
  static const std::string& picture(const Reel_Struct& reel, int32_t image);
  // The reel on a whole symbol, its place saved; with `sound`, its stop tone (or suspense).
  static void stop_on_symbol(Reel_Struct& reel, bool sound = true);
  void find_window(Reel_Struct& reel);
};

}  // namespace bv::game
