/*
 * Builds the "feature" field afresh each time the console asks, reading the live objects and
 * changing nothing. The feature select's flags come first and are there even when no feature
 * exists. The object in play is then matched against the three feature types, and the one that
 * fits adds its own fields to the same JSON object.
 */
#include "src/features/console_state_features.h"

#include "engine/core/game_object.h"
#include "src/features/feature_select.h"
#include "src/features/jewel_train.h"
#include "src/features/knockouts.h"
#include "src/features/pickawin.h"

namespace bv::game {
namespace {

using nlohmann::json;

// Lists the first numgems values only; entries beyond that are left out.
json pickawin(const PickawinFeaturePreFab& f) {
  json gems = json::array();
  for (int i = 0; i < f.numgems; ++i) gems.push_back(f.CurrentGemValues[size_t(i)]);
  return {{"trays_left", f.goes}, {"gems", gems}, {"deciding", f.deciding}};
}

// Bit i of the mask stands for Awards[i], so a mask of 5 (binary 101) lists awards 0 and 2. The
// lit award is the one at idx, whether or not its bit is set.
json knockouts(const KnockoutsFeaturePreFab& f) {
  json awards = json::array();
  for (int i = 0; i < KnockoutsFeaturePreFab::NUMKNOCKOWINS; ++i) {
    if (f.mask & (1 << i)) awards.push_back(KnockoutsFeaturePreFab::Awards[size_t(i)]);
  }
  return {{"awards", awards},
          {"lit", KnockoutsFeaturePreFab::Awards[size_t(f.idx)]},
          {"knockouts_left", f.knockouts_left},
          {"deciding", f.deciding}};
}

json jewel_train(const JewelTrainFeaturePreFab& f) {
  // Indexed by the cart's state, so the names must keep the order of that enum's values.
  constexpr const char* kStates[] = {"IDLE", "RUNNING", "STOPPING"};
  json carts = json::array();
  for (const auto& c : f.Carts) {
    if (!c) continue;
    carts.push_back({{"state", kStates[c->state]},
                     {"position", c->PosOnPath},
                     {"stop", c->StopPoint},
                     {"cargo", {c->CargoIdx1, c->CargoIdx2}},
                     {"value", c->CartValue()}});
  }
  return {{"time_left", f.CurTime}, {"carts", carts}};
}

json feature_state() {
  json out = {{"playing", FeatureSelect::Playing},
              {"oak", FeatureSelect::oak},
              {"boxes_showing", FeatureSelect::instance && FeatureSelect::instance->Showing},
              {"box_picked", FeatureSelect::Selected}};
  const GameObject* object = FeatureSelect::FeatureObject();
  const auto* f = object ? object->get_component<FeaturePreFab>() : nullptr;
  // Without a feature the field is null and "phase" is absent.
  if (!f) {
    out["feature"] = nullptr;
    return out;
  }
  // The instance needs no check here: FeatureObject gives null without one, and that case has
  // already returned.
  out["feature"] = FeatureSelect::FeatureNames[size_t(FeatureSelect::instance->FeatureChosenIdx)];
  out["phase"] = f->phase;
  if (auto* p = dynamic_cast<const PickawinFeaturePreFab*>(f)) out.update(pickawin(*p));
  if (auto* k = dynamic_cast<const KnockoutsFeaturePreFab*>(f)) out.update(knockouts(*k));
  if (auto* j = dynamic_cast<const JewelTrainFeaturePreFab*>(f)) out.update(jewel_train(*j));
  return out;
}

}  // namespace

void register_features_console(Console& console) {
  console.add_state("feature", feature_state);
}

}  // namespace bv::game
