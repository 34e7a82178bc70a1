#include <algorithm>
#include <map>

#include "engine/core/spline_path.h"
#include "src/par/feature_value.h"
#include "src/rules/jewel_train_tables.h"
#include "src/rules/jewel_train_track.h"

namespace bv::game::par {
namespace {

using J = JewelTrainTables;
constexpr int32_t kCarts = J::kCarts;

// The gems on the three carts, as an index into the cart values' list for each cart.
class Cargo {
 public:
  explicit Cargo(int32_t oak) {
    const auto draws = table_law(J::table(oak));
    std::map<int32_t, double> plain, rescued;
    for (const auto& [first, p1] : draws) {
      for (const auto& [second, p2] : draws) {
        const int32_t value =
            MineCartTables::Values[size_t(first)] + MineCartTables::Values[size_t(second)];
        plain[value] += p1 * p2;
        // The third cart of a cycle never leaves the whole train empty: a citrine comes first.
        const bool empty = first == 0 && second == 0;
        rescued[empty ? MineCartTables::Values[1] : value] += p1 * p2;
      }
    }
    index_of(0);  // index 0: an empty cart, even where every gem place holds a gem
    for (const auto& [v, p] : plain) index_of(v);
    for (const auto& [v, p] : rescued) index_of(v);
    for (const auto& [v, p] : plain) plain_.emplace_back(index_of(v), p);
    for (const auto& [v, p] : rescued) rescued_.emplace_back(index_of(v), p);
  }

  size_t states() const { return size_t(n_ * n_ * n_); }
  int32_t value(size_t s) const {
    int32_t sum = 0;
    for (int32_t c = 0; c < kCarts; ++c) sum += values_[size_t(cart(s, c))];
    return sum;
  }
  // Where an event takes state `s`: (state, chance) pairs.
  std::vector<std::pair<size_t, double>> after(size_t s, const TrainEvent& e) const {
    if (!e.load) return {{with(s, e.cart, 0), 1.0}};
    const bool others_empty =
        e.cart == 2 && values_[size_t(cart(s, 0))] == 0 && values_[size_t(cart(s, 1))] == 0;
    std::vector<std::pair<size_t, double>> out;
    for (const auto& [v, p] : others_empty ? rescued_ : plain_)
      out.emplace_back(with(s, e.cart, v), p);
    return out;
  }

 private:
  int32_t index_of(int32_t value) {
    const auto it = std::find(values_.begin(), values_.end(), value);
    if (it != values_.end()) return int32_t(it - values_.begin());
    values_.push_back(value);
    n_ = int32_t(values_.size());
    return n_ - 1;
  }
  int32_t cart(size_t s, int32_t c) const {
    for (int32_t i = 0; i < c; ++i) s /= size_t(n_);
    return int32_t(s % size_t(n_));
  }
  size_t with(size_t s, int32_t c, int32_t v) const {
    size_t place = 1;
    for (int32_t i = 0; i < c; ++i) place *= size_t(n_);
    return s - size_t(cart(s, c)) * place + size_t(v) * place;
  }

  std::vector<int32_t> values_;
  int32_t n_ = 0;
  std::vector<std::pair<int32_t, double>> plain_, rescued_;
};

}  // namespace

TrainTimeline train_timeline(double track_length, double speed) {
  TrainTimeline t{track_length, speed, {}};
  const double ride = track_length / speed;  // from a load to running off the end
  std::array<double, kCarts> idle_at{};
  int32_t next = 0;
  double next_time = 0;
  for (;;) {
    const double at = std::max(next_time, idle_at[size_t(next)]);  // a load waits for its cart
    if (at >= J::kRideSeconds) break;
    t.events.push_back({at, next, true});
    if (at + ride < J::kRideSeconds) t.events.push_back({at + ride, next, false});
    idle_at[size_t(next)] = at + ride;
    next_time = at + J::kLoadGap;
    if (++next == kCarts) {
      next = 0;
      next_time = at + J::kCycleGap;
    }
  }
  // A cart runs off before it is loaded again at the same moment.
  std::stable_sort(t.events.begin(), t.events.end(), [](const TrainEvent& a, const TrainEvent& b) {
    return a.at < b.at || (a.at == b.at && !a.load && b.load);
  });
  return t;
}

TrainTimeline game_train_timeline() {
  return train_timeline(SplinePath(kJewelTrainTrack).length(), MineCartTables::kSpeed);
}

PaidLaw jewel_train_law(int32_t oak, Play play, const TrainTimeline& timeline) {
  const Cargo cargo(oak);
  const auto& events = timeline.events;
  const size_t n = events.size();
  // stop[i][s]: press Take-it with the carts in state s after event i. Worked from the last
  // event back: after it the carts stand until the time is up.
  std::vector<std::vector<char>> stop(n, std::vector<char>(cargo.states()));
  std::vector<double> worth(cargo.states()), before(cargo.states());
  int32_t loads_by_then = 0;
  std::vector<int32_t> loads(n);
  for (size_t i = 0; i < n; ++i) loads[i] = loads_by_then += events[i].load;
  for (size_t s = 0; s < cargo.states(); ++s) worth[s] = cargo.value(s);
  std::fill(stop[n - 1].begin(), stop[n - 1].end(), 1);
  for (size_t i = n - 1; i-- > 0;) {
    for (size_t s = 0; s < cargo.states(); ++s) {
      double on = 0;
      for (const auto& [next, p] : cargo.after(s, events[i + 1])) on += p * worth[next];
      const bool press = play == Play::fast_auto ? loads[i] >= kCarts : cargo.value(s) >= on;
      stop[i][s] = press;
      before[s] = press ? cargo.value(s) : on;
    }
    worth.swap(before);
  }
  PaidLaw paid;
  std::map<size_t, double> now;  // state 0: all three carts empty
  for (const auto& [s, p] : cargo.after(0, events[0])) now[s] += p;
  for (size_t i = 0; i < n && !now.empty(); ++i) {
    std::map<size_t, double> next;
    for (const auto& [s, p] : now) {
      if (stop[i][s]) {
        paid.add(size_t(cargo.value(s)), p);
        continue;
      }
      for (const auto& [to, q] : cargo.after(s, events[i + 1])) next[to] += p * q;
    }
    now.swap(next);
  }
  return paid;
}

}  // namespace bv::game::par
