#include "src/assets/atlas_builder.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace bv::game {

void AtlasBuilder::add(std::string sprite, Surface surface) {
  if (!Atlases::pixels_wanted()) {
    entries_.push_back({std::move(sprite), Image::outline(surface.width(), surface.height())});
    return;
  }
  Image image(surface.width(), surface.height());
  surface.copy_to(image, 0, 0);
  entries_.push_back({std::move(sprite), std::move(image)});
}

void AtlasBuilder::take(AtlasBuilder&& other) {
  for (Entry& e : other.entries_) entries_.push_back(std::move(e));
  other.entries_.clear();
}

namespace {

struct Placement {
  int page, x, y;
};

// Shelf packing: rows of sprites, each row as tall as its first (tallest) sprite. A sprite
// goes on the first shelf of the page with room left, so the space beside a tall sprite (a
// glass) takes later, shorter ones instead of staying empty.
class ShelfPacker {
 public:
  Placement place(int w, int h) {
    const int pw = w + AtlasBuilder::kPadding, ph = h + AtlasBuilder::kPadding;
    for (Shelf& shelf : shelves_)
      if (ph <= shelf.height && shelf.used + pw <= AtlasBuilder::kPageSize) return put(shelf, pw);
    if (next_y_ + ph > AtlasBuilder::kPageSize) {
      sizes_.push_back(used_);
      shelves_.clear();
      next_y_ = 0;
      used_ = {0, 0};
    }
    shelves_.push_back({next_y_, ph, 0});
    next_y_ += ph;
    used_.second = next_y_;
    return put(shelves_.back(), pw);
  }
  std::vector<std::pair<int, int>> page_sizes() const {
    auto all = sizes_;
    all.push_back(used_);
    return all;
  }

 private:
  struct Shelf {
    int y, height, used;
  };
  Placement put(Shelf& shelf, int pw) {
    Placement p{int(sizes_.size()), shelf.used, shelf.y};
    shelf.used += pw;
    used_.first = std::max(used_.first, shelf.used);
    return p;
  }
  std::vector<Shelf> shelves_;  // of the page being filled
  int next_y_ = 0;
  std::pair<int, int> used_{0, 0};
  std::vector<std::pair<int, int>> sizes_;
};

}  // namespace

void AtlasBuilder::pack() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.image.height() > b.image.height();
  });
  ShelfPacker packer;
  std::vector<Placement> places;
  for (const Entry& e : entries_) places.push_back(packer.place(e.image.width(), e.image.height()));

  // Added to what earlier packs made, so frames_ and the names stay in step until publish.
  AtlasStats& stats = packed_;
  // Pages are made one at a time and each sprite's own pixels freed once copied: sprites come in
  // page order, so at most one page and the sprites not yet copied are held at once.
  std::vector<std::shared_ptr<Image>> pages;
  const auto sizes = packer.page_sizes();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Placement& p = places[i];
    if (size_t(p.page) == pages.size()) {
      auto [w, h] = sizes[p.page];
      w = std::max(w, 1);
      h = std::max(h, 1);
      pages.push_back(
          std::make_shared<Image>(Atlases::pixels_wanted() ? Image(w, h) : Image::outline(w, h)));
      pages.back()->release_after_upload = true;  // atlases never change once packed
      stats.pixel_bytes += size_t(pages.back()->width()) * pages.back()->height() * sizeof(Rgba);
    }
    const Image& img = entries_[i].image;
    Image& page = *pages[p.page];
    if (img.has_pixels())
      for (int y = 0; y < img.height(); ++y)
        std::copy_n(&img.at(0, y), img.width(), &page.at(p.x, p.y + y));
    frames_.push_back({pages[p.page], {p.x, p.y, img.width(), img.height()}});
    stats.names.push_back(std::move(entries_[i].name));
    img.release_pixels();
  }
  stats.sprites += int(entries_.size());
  stats.pages += int(pages.size());
  entries_.clear();
}

AtlasStats AtlasBuilder::publish() {
  if (!entries_.empty()) pack();
  for (size_t i = 0; i < frames_.size(); ++i)
    Atlases::add(atlas_, packed_.names[i], std::move(frames_[i]));
  frames_.clear();
  return std::exchange(packed_, {});
}

}  // namespace bv::game
