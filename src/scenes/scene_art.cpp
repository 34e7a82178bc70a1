/*
 * Fills the shared atlases that scenes look their sprites up in, and can be called again by each
 * scene.
 */
#include "src/scenes/scene_art.h"

#include <memory>
#include <string>

#include "engine/widgets/image.h"
#include "src/assets/art_names.h"
#include "src/assets/game_art.h"

namespace bv::game {

void SceneArt::RegisterPlain() {
  if (Atlases::find(kUI, kWhite)) return;
  auto white = std::make_shared<Image>(4, 4);
  for (auto& p : white->pixels()) p = {255, 255, 255, 255};
  Atlases::add(std::string(kUI), std::string(kWhite), SpriteFrame{white, PixelRect{0, 0, 4, 4}});
}

// LowerGlass stands for the whole drawn set: if it is found, nothing is redrawn. The lit copies
// are added again on each call, and a symbol without a lit picture is skipped.
void SceneArt::Register() {
  RegisterPlain();
  if (!Atlases::find(art::kCabinetAtlas, "LowerGlass")) make_game_art();
  for (int image = 0; image < art::kSymbolCount; ++image) {
    const SpriteFrame* lit = Atlases::find(art::kSymbolsAtlas, art::symbol_lit_sprite(image));
    if (lit) Atlases::add(std::string(kSymbolsLit), art::symbol_sprite(image), *lit);
  }
}

}  // namespace bv::game
