#pragma once
// A whole image (or a window of it) drawn as one widget: art made at run time that belongs to
// no atlas, such as the map scroll or a drawn wheel.
#include <memory>

#include "engine/widgets/widget.h"

namespace bv {

class Picture : public Widget {
 public:
  std::shared_ptr<const Image> image;
  PixelRect rect;  // the window shown, y from the top; an empty rect shows the whole image

  void draw(Canvas& canvas) const override;
};

}  // namespace bv
