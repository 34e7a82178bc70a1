// The features' values by trigger length, mixed as the feature select awards them.
#include "src/par/par_report.h"
#include "src/rules/feature_select_tables.h"

namespace bv::game::par {

// Shares and the train timeline come first, because the loop below reads both. Arrays by trigger
// length use index oak - 3, so four symbols read element 1.
FeatureReport feature_report(const TriggerLaw& trigger) {
  FeatureReport r;
  r.train = game_train_timeline();
  for (const auto& [feature, p] : table_law(FeatureSelectTables::What_Feature))
    r.share[size_t(feature)] += p;
  for (int32_t oak = 3; oak <= 5; ++oak) {
    const size_t o = size_t(oak - 3);
    const auto law = [&](size_t feature, Play play) {
      return feature == 0   ? pickawin_law(oak, play)
             : feature == 1 ? jewel_train_law(oak, play, r.train)
                            : knockouts_law(oak, play);
    };
    for (size_t f = 0; f < 3; ++f) {
      // The fast law is kept whole because the spread calculation also needs its second moment;
      // for best play the mean is enough.
      FeatureValue& v = r.value[f][o];
      v.fast_law = law(f, Play::fast_auto);
      v.fast = v.fast_law.mean();
      v.best = law(f, Play::best).mean();
      r.fast_by_oak[o] += r.share[f] * v.fast;
      r.best_by_oak[o] += r.share[f] * v.best;
    }
    r.pickawin_thresholds[o] = pickawin_thresholds(oak);
    // The by_oak sums are values given a trigger of that length; weighting them by its chance
    // makes them per-game values.
    r.fast_per_game += trigger.chance[o] * r.fast_by_oak[o];
    r.best_per_game += trigger.chance[o] * r.best_by_oak[o];
  }
  return r;
}

}  // namespace bv::game::par
