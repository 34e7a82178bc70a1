// What the game uses of C++20 that libc++ 14 (Debian's emscripten) lacks, for the browser build
// (included before every file): three range algorithms, over the iterator versions, and
// std::jthread. The page runs without threads, so a jthread runs its function at once, to the
// end (the art's and the sounds' workers then do every job one after another).
#pragma once
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace std::ranges {

inline constexpr auto all_of = [](auto&& range, auto predicate) {
  return std::all_of(std::begin(range), std::end(range), std::move(predicate));
};

inline constexpr auto find = [](auto&& range, const auto& value) {
  return std::find(std::begin(range), std::end(range), value);
};

inline constexpr auto transform = [](auto&& range, auto out, auto operation) {
  return std::transform(std::begin(range), std::end(range), out, std::move(operation));
};

}  // namespace std::ranges

namespace std {

class jthread {
 public:
  template <typename Function>
  explicit jthread(Function&& function) {
    std::forward<Function>(function)();
  }
};

}  // namespace std
