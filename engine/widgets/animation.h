#pragma once
// An animation of named clips, each a group of tweens played together: a box's "KeyTurn",
// "CatchOpen" and "LidOpen". Playing a clip runs its tweens forward from their start; rewinding
// samples every clip at time 0 and stops it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/tween.h"

namespace bv {

class Animation : public Component {
 public:
  void add(std::string clip, Tween& tween) { clips_[std::move(clip)].emplace_back(&tween); }
  // False (and nothing plays) when there is no such clip.
  bool play(std::string_view clip);
  bool is_playing(std::string_view clip) const;
  void rewind();

 private:
  std::map<std::string, std::vector<Weak<Tween>>, std::less<>> clips_;
};

}  // namespace bv
