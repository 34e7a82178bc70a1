/*
 * Puts the level map on the lower glass and runs it as a small open and close cycle around a Map
 * scroll. Building draws or reuses the pictures, registers the pin prefabs, and wires the toggle
 * and the backdrop to the same OnMapPressed. That method opens or closes according to `showing`,
 * and ignores presses while the scroll is moving. Opening takes the hold, places the pins and then
 * unrolls. Closing starts the rollup and leaves a routine to clear up when it ends. Level and
 * points are read from Levels at each opening.
 */
#include "src/scenes/level_map.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/art_names.h"
#include "src/assets/game_sounds.h"
#include "src/assets/map_art.h"
#include "src/cabinet/levels.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

// Map puts its back face at 86 and raises pins to at least 87, so the caption text at 88 stays
// above the whole scroll.
constexpr int kBackdropDepth = 84, kMapDepth = 85, kCaptionDepth = 88;
// The sheet is 10 by 7.5 units, so it covers 540 by 405 layout units.
constexpr float kMapScale = 54;  // layout units per unit of the scroll
constexpr Vec2 kToggle{100, 44};
constexpr Vec2 kPinSize{0.42f, 0.67f};   // in the scroll's units
constexpr Vec2 kPinOffset{0.2f, 0.16f};  // the pin stands on its stop's disc, right of centre

// The stops of the road, one per level, across the sheet (y from the top).
constexpr std::array<Vec2, 11> kStops{{{0.11f, 0.76f},
                                       {0.29f, 0.68f},
                                       {0.46f, 0.78f},
                                       {0.63f, 0.68f},
                                       {0.80f, 0.77f},
                                       {0.86f, 0.52f},
                                       {0.69f, 0.42f},
                                       {0.51f, 0.50f},
                                       {0.33f, 0.40f},
                                       {0.15f, 0.47f},
                                       {0.20f, 0.22f}}};

std::shared_ptr<Image> image_of(const Surface& surface) {
  auto image = std::make_shared<Image>(surface.width(), surface.height());
  surface.copy_to(*image, 0, 0);
  image->release_after_upload = true;
  return image;
}

// The map's pictures.
struct MapPictures {
  std::shared_ptr<Image> front, back, green, red;
};

MapPictures draw_pictures() {
  MapPictures art;
  // When no pixels are wanted, outlines take the pictures' place, so code that reads an image's
  // size still works. Both faces share one outline, and so do both pins.
  if (!Atlases::pixels_wanted()) {
    art.front = art.back = std::make_shared<Image>(Image::outline(kMapArtWidth, kMapArtHeight));
    art.green = art.red = std::make_shared<Image>(Image::outline(40, 64));
    return art;
  }
  std::vector<MapStop> stops;
  for (const auto& level : Levels::LevelData) {
    const bool first = level.Level == 0;
    // The level number indexes kStops directly, so every level in the table must be 0 to 10; a
    // longer table needs more stops first.
    stops.push_back(
        {kStops[level.Level], std::to_string(level.Level), first ? "Start" : level.AwardedText});
  }
  art.front = image_of(draw_map_front("Level Map", stops));
  art.back = image_of(draw_map_back());
  art.green = image_of(draw_map_pin(true));
  art.red = image_of(draw_map_pin(false));
  return art;
}

// Drawn once per process, like the atlases: art is not game state, so a statics reset keeps
// it; drawn again only when whether pixels are wanted has changed.
const MapPictures& pictures() {
  static MapPictures art;
  static bool with_pixels = false;
  // A redraw replaces the shared pointers here; frames handed out earlier keep their own images
  // alive.
  if (!art.front || with_pixels != Atlases::pixels_wanted()) {
    with_pixels = Atlases::pixels_wanted();
    art = draw_pictures();
  }
  return art;
}

SpriteFrame whole(const std::shared_ptr<Image>& image) {
  return {image, {0, 0, image->width(), image->height()}};
}

// A pin whose point is at the object's origin, sized in the scroll's units (it is the map's
// child).
void register_marker(const char* name, bool green) {
  // Map::AddMapMarker builds the prefab name from "MapMarker" and the marker type, so the
  // registered names must match that spelling.
  World::register_prefab(name, [name, green]() -> GameObject& {
    auto& marker = World::create(name);
    auto& pin = World::create("Pin", &marker);
    // Raised by half its height, 0.335, because the picture is centred on its object and the point
    // has to touch the origin.
    pin.transform.local_position = {0, kPinSize.y / 2, 0};
    auto& picture = pin.add_component<Picture>();
    const auto& art = pictures();
    picture.image = green ? art.green : art.red;
    picture.size = kPinSize;
    return marker;
  });
}

Map& build_scroll(GameObject& parent) {
  // The scroll grows rightwards from its object's origin, so half its width is taken off the
  // centre: 512 - 54 * 5 = 242, and the sheet runs from 242 to 782.
  auto& object = kit::node("Map", &parent, glass::lower(512 - kMapScale * 5, 463));
  object.transform.local_scale = {kMapScale, kMapScale, 1};
  auto& map = object.add_component<Map>();
  const auto& art = pictures();
  // Map::start builds the faces from these fields, so they must be set before it runs.
  map.FrontMaterial = whole(art.front);
  map.BackMaterial = whole(art.back);
  map.SFX_Unroll = GameSounds::get("SFX_Unroll");
  map.Audio = &object.add_component<AudioSource>();
  // With this off, the faces are hidden at start and again after each rollup.
  map.LeaveRolledUp = false;
  map.Depth = kMapDepth;
  return map;
}

void build_toggle(GameObject& root, LevelMap& controller) {
  auto& toggle = kit::node("Button_Map", &root, glass::lower(60, 604));
  const std::string sprite = art::button_off_sprite(art::kMapAppendix);
  if (Atlases::find(art::kButtonsAtlas, sprite)) {
    kit::sprite(toggle, art::kButtonsAtlas, sprite, kToggle, 45);
  } else {
    kit::panel(toggle, kToggle, 45, {0.3f, 0.34f, 0.45f, 1});
    kit::label(toggle, "MAP", kToggle, 20, 46);
  }
  kit::on_click(toggle, kToggle, kit::calls(controller, &LevelMap::OnMapPressed));
}

}  // namespace

Vec2 LevelMap::StopPoint(int level) {
  // Stops are measured from the top but the scroll's y runs up, hence 1 - y. Level 0 gives x =
  // 0.11 * 10 + 0.2 = 1.3 and y = 0.24 * 7.5 + 0.16 = 1.96. Levels outside 0 to 10 use the nearest
  // end stop.
  const Vec2 at = kStops[static_cast<size_t>(std::clamp(level, 0, 10))];
  return {at.x * 10 + kPinOffset.x, (1 - at.y) * 7.5f + kPinOffset.y};
}

std::string LevelMap::CaptionText() {
  const int level = Levels::CurrentLevel;
  std::string text =
      "LEVEL " + std::to_string(level) + "   POINTS " + std::to_string(Levels::CurrentPoints);
  const size_t next = static_cast<size_t>(level) + 1;
  // The last level has no following entry to read, so the line ends here.
  if (next >= Levels::LevelData.size()) return text + "   EVERY LEVEL REACHED";
  const auto& goal = Levels::LevelData[next];
  return text + "   NEXT: " + goal.AwardedText + " AT " +
         std::to_string(goal.NeededPointsForThisLevel);
}

void LevelMap::start() {
  claim_singleton(instance, this);
  set_active(Backdrop, false);
}

void LevelMap::on_destroy() {
  release_singleton(instance, this);
}

void LevelMap::place_markers(Map& map) {
  // Clearing first keeps a new opening from stacking pins on old ones. At level 3, green pins go
  // on 0 to 3 and a red one on 4; at level 10 there is no red pin.
  map.DestroyMapMarkers();
  const int reached = Levels::CurrentLevel;
  for (int level = 0; level <= reached && level <= 10; ++level) {
    const Vec2 at = StopPoint(level);
    map.AddMapMarker(Map::MarkerType::Green, at.x, at.y);
  }
  if (reached < 10) {
    const Vec2 at = StopPoint(reached + 1);
    map.AddMapMarker(Map::MarkerType::Red, at.x, at.y);
  }
}

void LevelMap::OnMapPressed() {
  Map* map = Scroll.get();
  if (!map || map->Moving()) return;
  if (showing) {
    // The rollup must be started before Close, which waits for as long as the scroll reports that
    // it is moving.
    map->Rollup(kRollupSeconds);
    start_routine(Close());
    return;
  }
  hold_.emplace("level_map");
  showing = true;
  // A touch on the parchment rolls it up too (the scroll's collider takes it).
  if (GameObject* face = map->planefront.get(); face && !face->get_component<bv::UIButton>())
    face->add_component<bv::UIButton>().on_click = kit::calls(*this, &LevelMap::OnMapPressed);
  // Pins are created hidden, and the unroll shows those that exist when it finishes, so they are
  // placed before it starts.
  place_markers(*map);
  if (auto* caption = Caption.get()) caption->text = CaptionText();
  set_active(Backdrop, true);
  map->Unroll(kUnrollSeconds);
}

Routine LevelMap::Close() {
  while (Scroll.get() && Scroll.get()->Moving()) co_await next_frame();
  // The scroll is held weakly and may have gone during the wait, so it is looked up again.
  if (Map* map = Scroll.get()) map->DestroyMapMarkers();
  set_active(Backdrop, false);
  showing = false;
  // Released last, so the hold lasts until the pins and the backdrop are gone.
  hold_.reset();
}

void build_level_map(GameObject& root) {
  register_marker("MapMarkerGreen", true);
  register_marker("MapMarkerRed", false);
  auto& object = kit::node("LevelMap", &root);
  auto& controller = object.add_component<LevelMap>();

  auto& backdrop = kit::node("MapBackdrop", &object, glass::lower(512, 384));
  kit::panel(backdrop, {1024, 768}, kBackdropDepth, {0.02f, 0.01f, 0.05f, 0.8f});
  kit::on_click(backdrop, {1024, 768}, kit::calls(controller, &LevelMap::OnMapPressed));
  // As a child of the backdrop, the caption shows and hides with it.
  auto& caption = kit::node("MapCaption", &backdrop, {0, -138, 0});
  kit::panel(caption, {780, 40}, kCaptionDepth - 1, {0.08f, 0.04f, 0.02f, 0.9f});
  controller.Caption = &kit::label(caption, "", {900, 34}, 22, kCaptionDepth, {1, 0.84f, 0.3f, 1});
  controller.Backdrop = &backdrop;

  Map& map = build_scroll(object);
  controller.Scroll = &map;
  build_toggle(root, controller);
}

}  // namespace bv::game
