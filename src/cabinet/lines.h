#pragma once
// Lines: the player's choice of win lines. Entry 0 plays twenty lines; entry 1 plays the same
// twenty and switches on the sixth (GC) reel for five more stake units, takes line 1 out of the
// ordinary scan (it is paid through the sixth-reel path) and opens the aperture over that reel.
// It also owns the fifteen highlight boxes that frame one line's cells, and the cycling display
// that frames newly added lines one by one while the machine waits for a start. The choice is
// kept under "LinesIdx" in the settings store.
#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"

namespace bv::game {

class Lines : public Component {
 public:
  static constexpr int kEntries = 2;
  static constexpr int kLineSlots = 25;
  static constexpr int kBoxReels = 5;
  static constexpr int kBoxRows = 3;
  static constexpr int32_t kLines = 20;
  // The stake units that the sixth reel adds to the twenty lines.
  static constexpr int32_t kSixthReelExtraUnits = 5;
  static constexpr double kCycleStep = 0.75;

  static inline Lines* instance = nullptr;
  static inline bool Reel6Active = false;
  static inline double CycleTime = 0;
  static inline int32_t CycleLineIdx = -1;
  static inline int32_t CycleMask = 0;
  static inline bool CycleEnabled = false;

  int32_t Value = kLines;
  Weak<Label> SpriteDisplay;
  std::array<int32_t, kEntries> LineVals{kLines, kLines + kSixthReelExtraUnits};
  std::array<int32_t, kEntries> LineMasks;
  std::array<int32_t, kEntries> LineEMasks;
  int32_t idx = 0;
  std::array<Weak<GameObject>, kLineSlots> LineSprites;
  Weak<GameObject> Line1G;
  Weak<GameObject> Line1GPan;
  Weak<TweenPosition> AppatureTopTween;
  Weak<TweenPosition> AppatureBotTween;
  ClipRef SFX_Changed;
  ClipRef SFX_GCOpen;
  ClipRef SFX_GCClose;
  Weak<GameObject> Panel2d;
  std::string AppatureBoxUIAtlas;
  Vec3 BoxPos{};
  std::array<std::array<Weak<Sprite>, kBoxRows>, kBoxReels> AppatureBoxSprites;

  Lines();

  static int32_t ValueGet() { return instance ? instance->Value : 0; }
  // The stake units of the choice: the lines, and the sixth reel's five while it is on.
  static int32_t StakeUnits() { return ValueGet() + (Reel6Active ? kSixthReelExtraUnits : 0); }
  static int32_t LinesGetMask();
  static bool LineAllowed(int32_t idx);
  static bool LineChangeAllowed();
  // Each frame while waiting for a start: true when the Line button changed the choice.
  static bool WaitStart();
  // Selects entry `entry` (a stored game's choice put back); out of range changes nothing.
  static void SetIndex(int32_t entry);
  static int32_t GetIndex() { return instance ? instance->idx : 0; }
  // Frames (or unframes) the cells of line `winline` (0-based) on the main reels of `reels`
  // (a win's mask: only the cells that make it); the line stays the one framed until it is
  // unframed.
  static void Highlight(int32_t winline, bool state, int32_t reels = kAllBoxReels);
  static constexpr int32_t kAllBoxReels = (1 << kBoxReels) - 1;
  // The 0-based line framed now, or -1.
  static inline int32_t FramedLine = -1;
  static void CycleLines(bool changed);
  static void CycleStop();
  static void SetMaximum();
  // A new object `spritename` under `panel` showing that sprite of `uiatlas` at world `pos`.
  static void CreateSprite(GameObject* panel, const std::string& uiatlas, Weak<Sprite>& spr,
                           const std::string& spritename, Vec3 pos, int depth);

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  void find_marks();
  void create_boxes();
  // The aperture and marks of the sixth reel, opened or closed, with their sounds.
  void open_sixth_reel();
  void close_sixth_reel(bool was_open);
  void show_marks(int32_t count);
  // Value, sixth reel, marks, total stake and the stored choice for `idx`.
  void apply_choice();
  void show_value();
  static void set_box(int reel, int row, bool on);
};

}  // namespace bv::game
