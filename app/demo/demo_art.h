#pragma once
// The demo scene's art, drawn by code into images: a backdrop, a coin and a button face.
#include <memory>

#include "engine/widgets/image.h"

namespace bv::demo {

// A vertical gradient from deep blue at the top to purple at the bottom.
std::shared_ptr<Image> make_backdrop(int width, int height);
// A gold coin with a darker rim and a star, on a transparent ground.
std::shared_ptr<Image> make_coin(int size);
// A red rounded rectangle with a light top edge.
std::shared_ptr<Image> make_button_face(int width, int height);

}  // namespace bv::demo
