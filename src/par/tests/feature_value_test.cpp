// The exact feature values against the game's own features, played in the real scene.
#include "src/par/feature_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "src/cabinet/meter.h"
#include "src/core/developer_switches.h"
#include "src/features/jewel_train.h"
#include "src/features/knockouts.h"
#include "src/features/pickawin.h"
#include "src/features/tests/feature_fixture.h"

namespace bv::game::par {
namespace {

// A draw of the game's: the value the generator gives and its chance.
struct Option {
  int32_t draw;
  double chance;
};

class FeatureValueTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    StoreChange::DeferSaves = true;  // as the sim plays: no save to disc at every win
    DeveloperSwitches::InFastAuto = true;
    set_bet(1);
  }

  // The win of one play of `prefab`, in bets per line.
  int32_t play_once(const std::string& prefab, int oak) {
    const int32_t before = Win::ValueGet();
    playing_ = play_feature(prefab, oak);
    run_until([] { return !playing(); }, 60);
    World::destroy(playing_);
    step();
    return Win::ValueGet() - before;
  }

  // The mean win over every sequence of the draws `options` names (an empty list leaves a draw to
  // the generator), each sequence weighed by its chance: the game's own feature, played out in
  // every way it can go.
  double mean_over_every_draw(const std::string& prefab, int oak,
                              const std::function<std::vector<Option>(int32_t, int32_t)>& options) {
    double mean = 0;
    std::vector<std::pair<std::vector<size_t>, double>> todo{{{}, 1.0}};
    while (!todo.empty()) {
      const auto [prefix, weight] = todo.back();
      todo.pop_back();
      size_t k = 0;
      std::vector<Option> next;  // the first draw past the prefix
      Random::set_override([&](int32_t lo, int32_t hi) {
        const std::vector<Option> now = options(lo, hi);
        if (now.empty()) return lo + static_cast<int32_t>(Random::unit() * (hi - lo));
        if (k == prefix.size() && next.empty()) next = now;
        return now[k < prefix.size() ? prefix[k++] : 0].draw;
      });
      const int32_t win = play_once(prefab, oak);
      if (next.empty()) mean += weight * win;
      for (size_t i = 0; i < next.size(); ++i) {
        std::vector<size_t> longer = prefix;
        longer.push_back(i);
        todo.emplace_back(std::move(longer), weight * next[i].chance);
      }
    }
    return mean;
  }

  // The draws of a weighted table: the first draw of each entry that can be drawn.
  static std::vector<Option> entries(std::span<const TABLEDEC_TAB> table, int32_t allowed = ~0) {
    std::vector<Option> out;
    int32_t start = 0;
    double in = 0;
    for (const auto& e : table) {
      if (e.percent > 0 && start < 1000 && (allowed >> e.retval & 1)) {
        out.push_back({start, double(std::min(e.percent, 1000 - start))});
        in += out.back().chance;
      }
      start += e.percent;
    }
    for (auto& o : out) o.chance /= in;
    return out;
  }

  GameObject* playing_ = nullptr;
};

TEST_F(FeatureValueTest, EveryWayTheGamesFeaturesPlayInFastAutoPlayAddsUpToTheExactValue) {
  for (int32_t oak : {3, 5}) {
    const double game = mean_over_every_draw("PickawinPreFab", oak, [oak](int32_t lo, int32_t hi) {
      if (lo == 3 && hi == 6) return std::vector<Option>{{3, 1 / 3.}, {4, 1 / 3.}, {5, 1 / 3.}};
      return hi == 1000 ? entries(PickawinFeaturePreFab::table(oak)) : std::vector<Option>{};
    });
    EXPECT_NEAR(game, pickawin_law(oak, Play::fast_auto).mean(), 1e-9) << "pick-a-win " << oak;
  }
  // Three symbols: the table with empty places, so the third cart's citrine comes into it.
  const double train = mean_over_every_draw("JewelTrainPreFab", 3, [](int32_t, int32_t hi) {
    return hi == 1000 ? entries(JewelTrainFeaturePreFab::table(3)) : std::vector<Option>{};
  });
  EXPECT_NEAR(train, jewel_train_law(3, Play::fast_auto, game_train_timeline()).mean(), 1e-9);
  // A knocked-out award is drawn again until one still on the board comes up: the same as
  // drawing among those left by their weights, which is what is enumerated here.
  const double knockouts = mean_over_every_draw("KnockoutsPreFab", 3, [this](int32_t, int32_t hi) {
    const auto* f = playing_->get_component<KnockoutsFeaturePreFab>();
    return hi == 1000 ? entries(KnockoutsFeaturePreFab::Feature_oak, f->mask)
                      : std::vector<Option>{};
  });
  EXPECT_NEAR(knockouts, knockouts_law(3, Play::fast_auto).mean(), 1e-9);
}

// The best play of the jewel train rests on when the carts load and run off: the real carts,
// ridden for the whole 21 s without a press, do what the timeline says within a few frames.
TEST_F(FeatureValueTest, TheRealCartsLoadAndRunOffWhenTheTimelineSays) {
  DeveloperSwitches::InFastAuto = false;
  GameObject* f = play_feature("JewelTrainPreFab", 3);
  auto& train = *f->get_component<JewelTrainFeaturePreFab>();
  std::vector<TrainEvent> seen;
  std::array<MineCart::State, 3> state{};
  std::array<float, 3> pos{};
  double start = -1;
  run_until(
      [&] {
        if (train.CurTime <= 0) return true;
        for (int c = 0; c < 3; ++c) {
          const MineCart& cart = *train.Carts[size_t(c)];
          const bool ran_off = cart.PosOnPath < pos[size_t(c)];
          if (ran_off) seen.push_back({Time::time() - start, c, false});
          if (cart.state == MineCart::RUNNING && (state[size_t(c)] == MineCart::IDLE || ran_off)) {
            if (start < 0) start = Time::time();
            seen.push_back({Time::time() - start, c, true});
          }
          state[size_t(c)] = cart.state;
          pos[size_t(c)] = cart.PosOnPath;
        }
        return false;
      },
      30);
  const TrainTimeline expected = game_train_timeline();
  ASSERT_EQ(seen.size(), expected.events.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].cart, expected.events[i].cart) << i;
    EXPECT_EQ(seen[i].load, expected.events[i].load) << i;
    EXPECT_NEAR(seen[i].at, expected.events[i].at, 0.1) << i;
  }
}

}  // namespace
}  // namespace bv::game::par
