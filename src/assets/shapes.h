#pragma once
// Outlines as signed distance functions (pixels, negative inside), turned into masks with one
// pixel of anti-aliasing. Circles, rounded boxes, polygons, stars and strokes are all drawn
// this way, so edges look alike everywhere in the art.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "src/assets/mask.h"

namespace bv::game {

struct Shape {
  Vec2 min, max;  // bounds of the inside
  std::function<float(Vec2)> distance;
};

Shape circle(Vec2 center, float radius);
Shape ellipse(Vec2 center, Vec2 radii);
Shape rounded_rect(Vec2 min, Vec2 max, float radius);
Shape polygon(std::vector<Vec2> points);
// A star of `points` tips; `rotation` in degrees turns it clockwise from a tip at the top.
Shape star(Vec2 center, float outer, float inner, int points, float rotation = 0);
// `count` light rays fanning out from `center` to `extent` pixels, as wedges.
Shape rays(Vec2 center, int count, float extent);
// A thick line through the points, round ends; `radius` is half the width.
Shape stroke(std::vector<Vec2> points, float radius);
// A band of `width` centred on the shape's edge.
Shape outline(Shape shape, float width);
// Turned clockwise (on screen) by `degrees` about `pivot`.
Shape rotated(Shape shape, Vec2 pivot, float degrees);

// Points along a quadratic Bézier curve from `a` to `b` bent towards `control`.
std::vector<Vec2> bezier(Vec2 a, Vec2 control, Vec2 b, int segments = 12);

// `clip` limits the work to a part of the surface (an empty box: no limit).
Mask rasterize(const Shape& shape, PixelBox clip = {});

}  // namespace bv::game
