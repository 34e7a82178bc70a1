#pragma once
// Weighted random decisions, in thousandths. A decision table's percents, summed from the first
// entry, must reach 1000 by its last entry; some tables end with a guard entry that is never
// drawn. A table that falls short is refused with an error and never read past its end.
#include <cstdint>
#include <span>

namespace bv::game {

struct TABLEDEC_TAB {
  int32_t retval;
  int32_t percent;
  constexpr TABLEDEC_TAB(int32_t Retval, int32_t Percent) : retval(Retval), percent(Percent) {}
};

// A bonus's tables come in three, by the symbols that started it: 5 and 4 their own, anything
// else the tables for 3.
template <class T>
constexpr const T& by_oak(int32_t oak, const T& three, const T& four, const T& five) {
  return oak == 5 ? five : oak == 4 ? four : three;
}

class Control {
 public:
  static void Init() {}
  // The retval of the entry drawn with weight percent/1000. A short table logs an error and
  // gives its last entry.
  static int32_t tabledec(std::span<const TABLEDEC_TAB> list);
  // True `percent` times in 1000.
  static bool perdec(int32_t percent);
  // Whether a table's percents reach 1000; logs an error naming the sum when they do not.
  static bool valid(std::span<const TABLEDEC_TAB> list);
};

}  // namespace bv::game
