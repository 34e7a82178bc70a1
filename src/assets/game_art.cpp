#include "src/assets/game_art.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "src/assets/advert_wheel_art.h"
#include "src/assets/art_names.h"
#include "src/assets/big_win_art.h"
#include "src/assets/button_art.h"
#include "src/assets/cabinet_parts_art.h"
#include "src/assets/card_art.h"
#include "src/assets/feature_art.h"
#include "src/assets/glass_art.h"
#include "src/assets/high_score_art.h"
#include "src/assets/symbol_art.h"
#include "src/assets/wheel_art.h"

namespace bv::game {
namespace {

// A piece of the art that can be drawn on its own thread: it fills a builder of its atlas.
// `megabytes` is about what it holds while drawing (surfaces and masks), as measured; 0 is
// under one.
struct Job {
  std::string_view atlas;
  int megabytes;
  void (*draw)(AtlasBuilder&);
};

void symbols(AtlasBuilder& b, int first, int last) {
  for (int i = first; i < last; ++i) {
    Surface sharp = draw_symbol(i, false);
    b.add(art::symbol_blur_sprite(i), blur_strip(sharp));
    b.add(art::symbol_sprite(i), std::move(sharp));
    b.add(art::symbol_lit_sprite(i), draw_symbol(i, true));
  }
}

void buttons(AtlasBuilder& b, int part, int parts) {
  int count = 0;
  const ButtonLook* looks = button_looks(count);
  for (int i = part; i < count; i += parts) {
    b.add(art::button_off_sprite(looks[i].appendix), draw_button(looks[i], false));
    b.add(art::button_lit_sprite(looks[i].appendix), draw_button(looks[i], true));
  }
}

constexpr size_t kMaxWorkers = 4;
// Jobs run side by side while what they hold stays within this (one job always may run): the
// peak of start-up memory, while the longest job (a glass) still sets the time.
constexpr int kDrawingMegabytes = 28;

const Job kJobs[] = {
    {art::kCabinetAtlas, 22, [](AtlasBuilder& b) { b.add("LowerGlass", draw_lower_glass()); }},
    {art::kCabinetAtlas, 0, [](AtlasBuilder& b) { b.add("Backdrop", draw_backdrop()); }},
    {art::kCabinetAtlas, 21, [](AtlasBuilder& b) { b.add("TopGlass", draw_top_glass()); }},
    {art::kCabinetAtlas, 11, add_cabinet_parts},
    {art::kCabinetAtlas, 2, add_big_win_art},
    {art::kCardsAtlas, 0, add_card_faces},  // before the board, as the cards atlas has them
    {art::kCardsAtlas, 16, add_gamble_board},
    {art::kWheelAtlas, 6, [](AtlasBuilder& b) { add_wheel_face(b, 3); }},
    {art::kWheelAtlas, 6, [](AtlasBuilder& b) { add_wheel_face(b, 4); }},
    {art::kWheelAtlas, 6, [](AtlasBuilder& b) { add_wheel_face(b, 5); }},
    {art::kWheelAtlas, 5, add_advert_wheel_face},
    {art::kFeaturesAtlas, 2, add_feature_art},
    {art::kHighScoresAtlas, 0, add_high_score_art},
    {art::kSymbolsAtlas, 0, [](AtlasBuilder& b) { symbols(b, 0, 4); }},
    {art::kSymbolsAtlas, 0, [](AtlasBuilder& b) { symbols(b, 4, 8); }},
    {art::kSymbolsAtlas, 0, [](AtlasBuilder& b) { symbols(b, 8, 12); }},
    {art::kSymbolsAtlas, 0, [](AtlasBuilder& b) { symbols(b, 12, 16); }},
    {art::kButtonsAtlas, 0, [](AtlasBuilder& b) { buttons(b, 0, 3); }},
    {art::kButtonsAtlas, 0, [](AtlasBuilder& b) { buttons(b, 1, 3); }},
    {art::kButtonsAtlas, 0, [](AtlasBuilder& b) { buttons(b, 2, 3); }},
};

// Hands out the jobs, the first that fits the budget of what is drawing now.
class JobQueue {
 public:
  // The index of the next job to draw, or none when all are taken.
  std::optional<size_t> take() {
    std::unique_lock lock(mutex_);
    std::optional<size_t> job;
    changed_.wait(lock, [&] { return (job = fitting()) || taken_ == std::size(kJobs); });
    if (job) {
      started_[*job] = true;
      ++taken_;
      holding_ += kJobs[*job].megabytes;
    }
    return job;
  }
  void done(size_t job) {
    {
      std::lock_guard lock(mutex_);
      holding_ -= kJobs[job].megabytes;
    }
    changed_.notify_all();
  }

 private:
  std::optional<size_t> fitting() const {
    for (size_t i = 0; i < std::size(kJobs); ++i)
      if (!started_[i] && (holding_ == 0 || holding_ + kJobs[i].megabytes <= kDrawingMegabytes))
        return i;
    return std::nullopt;
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_[std::size(kJobs)] = {};
  size_t taken_ = 0;
  int holding_ = 0;
};

}  // namespace

ArtStats make_game_art() {
  size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers);
  std::vector<std::optional<AtlasBuilder>> drawn(std::size(kJobs));
  JobQueue queue;
  std::vector<std::jthread> pool;
  for (size_t w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      while (std::optional<size_t> i = queue.take()) {
        drawn[*i].emplace(std::string(kJobs[*i].atlas));
        kJobs[*i].draw(*drawn[*i]);
        queue.done(*i);
      }
    });
  pool.clear();
  // Pieces of one atlas are gathered in job order, so packing is the same on every run.
  std::map<std::string, AtlasBuilder, std::less<>> atlases;
  for (auto& d : drawn) {
    AtlasBuilder piece = std::move(*d);
    auto [it, fresh] = atlases.try_emplace(piece.name(), piece.name());
    it->second.take(std::move(piece));
  }
  std::vector<std::jthread> packers;
  for (auto& [name, builder] : atlases) packers.emplace_back([&b = builder] { b.pack(); });
  packers.clear();  // joins them
  ArtStats stats;
  for (auto& [name, builder] : atlases) {
    AtlasStats a = builder.publish();
    stats.sprites += a.sprites;
    stats.pages += a.pages;
    stats.pixel_bytes += a.pixel_bytes;
    for (auto& n : a.names) stats.names.emplace_back(name, n);
  }
  return stats;
}

}  // namespace bv::game
