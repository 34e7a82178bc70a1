#pragma once
// A deformed image: triangles over vertices of the widget's own space (layout units, y up,
// moved, scaled and turned with its object like any widget's box), each vertex placed on the
// texture by its UV (0..1 across the frame, v from the bottom) and coloured by the widget's
// tint times its own colour, when it has one. Triangles are drawn in index order, so the owner
// orders them far to near. With `cull_back_faces` only the triangles that wind clockwise on
// the screen (the front faces) are drawn; a triangle with an index past the vertices is
// skipped. A turn about the vertical axis is not shown (a mesh deforms itself). Nothing is
// allocated per frame once the buffers have grown.
#include <vector>

#include "engine/widgets/widget.h"

namespace bv {

class Mesh : public Widget {
 public:
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;       // one per vertex; a missing one is (0, 0)
  std::vector<Color> colors;   // one per vertex, or none (white)
  std::vector<int> triangles;  // three indexes each
  SpriteFrame texture;         // no image: the colours alone
  bool cull_back_faces = false;

  void draw(Canvas& canvas) const override;

 private:
  mutable std::vector<Vec2> world_points_, uv_buffer_;
  mutable std::vector<Color> color_buffer_;
  mutable std::vector<int> drawn_;
};

}  // namespace bv
