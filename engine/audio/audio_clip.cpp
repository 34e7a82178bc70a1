/*
 * One pass keeps the largest magnitude; an empty clip gives 0.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace bv {

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

}  // namespace bv
