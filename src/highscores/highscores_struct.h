#pragma once
// One entry of a high-score table. The numbers change only through SetScore/SetScore2, so the
// shown text always matches them.
#include <cstdint>
#include <string>

#include "src/core/cs_format.h"

namespace bv::game {

inline constexpr const char* kEmptyName = "- Empty -";

struct Highscores_struct {
  std::string UserName;
  int32_t Score = 0;
  int32_t Score2 = 0;
  std::string ScoreTxt = "00000000";
  std::string ScoreTxt2 = "00000000";

  void SetScore(int32_t value) {
    Score = value;
    ScoreTxt = format("{0:00000000}", value);
  }
  void SetScore2(int32_t value) {
    Score2 = value;
    ScoreTxt2 = format("{0:00000000}", value);
  }
  static Highscores_struct Empty() { return {kEmptyName}; }
};

}  // namespace bv::game
