#pragma once
// The widgets' canvas on an SDL renderer. Every shape is a textured (or plain) triangle list
// through SDL_RenderGeometry, so rotation, tint, fills and text share one path. World units
// map to pixels through the interface camera (Screen, at camera position c): px = W/2 +
// (x − cx)·H/2, py from the top = H/2 − (y − cy)·H/2. Shapes wholly outside the window (the
// glass not in view) are not sent to the renderer.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/sdl/image_textures.h"
#include "engine/sdl/text_textures.h"
#include "engine/widgets/canvas.h"

namespace bv {

class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, std::string font_path);

  void draw_sprite(const SpriteFrame& frame, const Quad& quad, Color tint,
                   const Fill& fill) override;
  void fill_rect(const Quad& quad, Color color) override;
  void draw_text(std::string_view text, const Quad& box, float height, TextAlign align,
                 Color color) override;
  void draw_triangles(const SpriteFrame& texture, std::span<const Vec2> points,
                      std::span<const Vec2> uvs, std::span<const Color> colors,
                      std::span<const int> indices) override;

  // After each frame's drawing: lets the caches drop what is no longer drawn.
  void end_frame();
  const TextTextures& text_cache() const { return text_; }

 private:
  // A point of a quad in its own unit square: u from the left, v from the top.
  struct UV {
    float u, v;
  };
  // Sets points_ to the whole unit square.
  void whole_square();
  // Draws the triangles of points_ (three UVs each) on `quad`; `tex` maps the unit square to
  // texture coordinates (x, y, w, h in 0..1).
  void triangles(const Quad& quad, SDL_Texture* texture, SDL_FRect tex, Color color);

  SDL_Renderer* renderer_;
  ImageTextures images_;
  TextTextures text_;
  // Both reused between calls: no allocation per shape once they have grown.
  std::vector<UV> points_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace bv
