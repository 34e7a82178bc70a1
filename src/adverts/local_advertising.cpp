/*
 * Imitates an advert network with timers and the house advert. Each LocalAd owns an AdState that
 * its load routine and its house advert's callbacks hold only weakly while they wait, so both can
 * outlast the advert without keeping its state alive. An advert goes from loading to loaded to
 * showing to closed, and needs a new load before it can show again.
 */
#include "src/adverts/local_advertising.h"

#include "engine/core/routine.h"
#include "src/adverts/house_advert.h"

namespace bv::game {
namespace {

// What an advert's pending load and its showing house advert see of it: cleared when the
// advert is destroyed, so a late answer reaches nobody.
struct AdState {
  AdEvents* events = nullptr;
  bool loaded = false;
  bool showing = false;
  // Number of the latest load; an answer carrying an older number is dropped.
  uint64_t load_generation = 0;
};

// Copies the handler first: the handler may destroy the advert that holds it.
template <class Fn, class... A>
void report(const std::shared_ptr<AdState>& state, Fn AdEvents::*event, A... args) {
  if (!state->events) return;
  if (Fn fn = state->events->*event) fn(args...);
}

// The parameters are taken by value because the routine resumes after the caller has returned.
Routine answer_load(std::weak_ptr<AdState> weak, uint64_t generation, double delay, bool fail,
                    std::string unit) {
  co_await seconds(delay);
  auto state = weak.lock();
  if (!state || !state->events || state->load_generation != generation) co_return;
  if (fail) {
    report(state, &AdEvents::failed_to_load, std::string("No fill for ") + unit);
    co_return;
  }
  // Set before the report, so a handler that asks is_loaded or calls show at once finds the advert
  // ready.
  state->loaded = true;
  report(state, &AdEvents::loaded);
}

class LocalAd : public AdUnit {
 public:
  LocalAd(AdFormat format, std::string unit, LocalAdvertising::Config config)
      : format_(format), unit_(std::move(unit)), config_(config) {
    state_->events = &events;
  }
  ~LocalAd() override { state_->events = nullptr; }

  void load() override {
    if (state_->showing) return;
    state_->loaded = false;
    // Two loads in a row get numbers 1 and 2; when the first answer arrives it sees 2 and ends, so
    // only the second is reported.
    Scheduler::adopt(0, answer_load(state_, ++state_->load_generation, config_.LoadSeconds,
                                    config_.FailLoads, unit_));
  }
  bool is_loaded() const override { return state_->loaded; }
  void show() override {
    if (format_ == AdFormat::Banner) return;  // shown in name only
    if (!state_->loaded || state_->showing) return;
    state_->loaded = false;  // a shown advert cannot be shown again
    state_->showing = true;
    report(state_, &AdEvents::opening);
    HouseAdvert& advert = HouseAdvert::Show(config_.ShowSeconds);
    std::weak_ptr<AdState> weak = state_;
    if (format_ == AdFormat::Rewarded) {
      advert.on_watched = [weak] {
        if (auto state = weak.lock())
          report(state, &AdEvents::earned_reward, 1.0, std::string(LocalAdvertising::kRewardType));
      };
    }
    advert.on_closed = [weak] {
      auto state = weak.lock();
      if (!state) return;
      // Cleared before the report, because load does nothing while showing is set and a closed
      // handler may ask for the next advert right away.
      state->showing = false;
      report(state, &AdEvents::closed);
    };
  }
  void hide() override {}

 private:
  AdFormat format_;
  std::string unit_;
  LocalAdvertising::Config config_;
  std::shared_ptr<AdState> state_ = std::make_shared<AdState>();
};

}  // namespace

void LocalAdvertising::initialise(std::function<void()> done) {
  if (done) done();
}

void LocalAdvertising::set_test_devices(std::vector<std::string> device_ids) {
  test_devices_ = std::move(device_ids);
}

std::unique_ptr<AdUnit> LocalAdvertising::create(AdFormat format, const std::string& unit_id) {
  return std::make_unique<LocalAd>(format, unit_id, config_);
}

}  // namespace bv::game
