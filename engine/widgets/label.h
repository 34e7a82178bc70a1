#pragma once
// Text laid out inside the widget's box: meters, banners, score tables. Hiding is `visible`
// (or the object's active flag); an empty text draws nothing.
#include <string>

#include "engine/widgets/widget.h"

namespace bv {

class Label : public Widget {
 public:
  std::string text;
  float line_height = 32;  // the font size, in layout units (scaled like the box)
  TextAlign align = TextAlign::Center;

  void draw(Canvas& canvas) const override;
};

}  // namespace bv
