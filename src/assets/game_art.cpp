#include "src/assets/game_art.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "src/assets/art_names.h"
#include "src/assets/button_art.h"
#include "src/assets/cabinet_parts_art.h"
#include "src/assets/card_art.h"
#include "src/assets/glass_art.h"
#include "src/assets/symbol_art.h"
#include "src/assets/wheel_art.h"

namespace bv::game {
namespace {

// A piece of the art that can be drawn on its own thread: it fills a builder of its atlas.
struct Job {
  std::string_view atlas;
  void (*draw)(AtlasBuilder&);
};

void symbols(AtlasBuilder& b, int first, int last) {
  for (int i = first; i < last; ++i) {
    b.add(art::symbol_sprite(i), draw_symbol(i, false));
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

const Job kJobs[] = {
    {art::kCabinetAtlas, [](AtlasBuilder& b) { b.add("LowerGlass", draw_lower_glass()); }},
    {art::kCabinetAtlas, [](AtlasBuilder& b) { b.add("TopGlass", draw_top_glass()); }},
    {art::kCabinetAtlas, add_cabinet_parts},
    {art::kSymbolsAtlas, [](AtlasBuilder& b) { symbols(b, 0, 4); }},
    {art::kSymbolsAtlas, [](AtlasBuilder& b) { symbols(b, 4, 8); }},
    {art::kSymbolsAtlas, [](AtlasBuilder& b) { symbols(b, 8, 12); }},
    {art::kSymbolsAtlas, [](AtlasBuilder& b) { symbols(b, 12, 16); }},
    {art::kButtonsAtlas, [](AtlasBuilder& b) { buttons(b, 0, 3); }},
    {art::kButtonsAtlas, [](AtlasBuilder& b) { buttons(b, 1, 3); }},
    {art::kButtonsAtlas, [](AtlasBuilder& b) { buttons(b, 2, 3); }},
    {art::kCardsAtlas, add_card_faces},
    {art::kCardsAtlas, add_gamble_board},
    {art::kWheelAtlas, [](AtlasBuilder& b) { add_wheel_face(b, 3); }},
    {art::kWheelAtlas, [](AtlasBuilder& b) { add_wheel_face(b, 4); }},
    {art::kWheelAtlas, [](AtlasBuilder& b) { add_wheel_face(b, 5); }},
};

}  // namespace

ArtStats make_game_art() {
  // A few workers take the jobs in order, the longest first: that bounds how many jobs hold
  // their full-size float surfaces and masks at once (the peak of start-up memory), while the
  // longest job (a glass) still sets the time on a machine with that many cores.
  size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers);
  std::vector<std::optional<AtlasBuilder>> drawn(std::size(kJobs));
  std::atomic<size_t> next{0};
  std::vector<std::jthread> pool;
  for (size_t w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (size_t i = next++; i < drawn.size(); i = next++) {
        drawn[i].emplace(std::string(kJobs[i].atlas));
        kJobs[i].draw(*drawn[i]);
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
  std::vector<std::future<void>> packed;
  for (auto& [name, builder] : atlases)
    packed.push_back(std::async(std::launch::async, [&b = builder] { b.pack(); }));
  for (auto& f : packed) f.get();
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
