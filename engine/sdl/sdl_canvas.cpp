#include "engine/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/widgets/screen.h"

namespace bv {
namespace {

uint8_t channel(float c) {
  return static_cast<uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255));
}

SDL_Color to_sdl(Color c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Two triangles covering the rectangle [u0, u1] × [v0, v1] of the unit square.
template <class P>
void add_rect(std::vector<P>& out, float u0, float v0, float u1, float v1) {
  out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// The point of the unit square's edge in the direction `degrees` clockwise from straight up,
// seen from the centre.
template <class P>
P edge_point(float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const float dx = std::sin(a), dy = std::cos(a);
  const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f - dy * t};
}

// A clockwise sweep from the top (anticlockwise when inverted) over `amount` of the full turn,
// as a fan of triangles; breaks at the corners keep every triangle's far edge straight.
template <class P>
void add_radial(std::vector<P>& out, float amount, bool invert) {
  const float end = std::clamp(amount, 0.f, 1.f) * 360;
  const float breaks[] = {45, 135, 225, 315, 360};
  float from = 0;
  for (float to : breaks) {
    const float stop = std::min(to, end);
    if (stop <= from) break;
    const float sign = invert ? -1.f : 1.f;
    out.insert(out.end(), {{0.5f, 0.5f}, edge_point<P>(sign * from), edge_point<P>(sign * stop)});
    from = stop;
  }
}

// Moves a text quad (unturned) so its texels land on whole pixels: sharp text.
Vec2 snap_to_pixels(Vec2 center, int width, int height) {
  const Vec2 px = Screen::world_to_pixel(center);
  const float left = std::round(px.x - width / 2.f), bottom = std::round(px.y - height / 2.f);
  return Screen::pixel_to_world({left + width / 2.f, bottom + height / 2.f});
}

// All points beyond one edge of the window: nothing of the shape would show.
bool outside_window(const std::vector<SDL_Vertex>& vertices) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  auto all = [&](auto beyond) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [&](const SDL_Vertex& v) { return beyond(v.position); });
  };
  return all([](SDL_FPoint p) { return p.x < 0; }) || all([w](SDL_FPoint p) { return p.x > w; }) ||
         all([](SDL_FPoint p) { return p.y < 0; }) || all([h](SDL_FPoint p) { return p.y > h; });
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string font_path)
    : renderer_(renderer), images_(renderer), text_(renderer, std::move(font_path)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::triangles(const Quad& quad, SDL_Texture* texture, SDL_FRect tex, Color color) {
  if (points_.empty()) return;
  const float a = quad.rotation * std::numbers::pi_v<float> / 180;
  const float cs = std::cos(a), sn = std::sin(a);
  const SDL_Color c = to_sdl(color);
  const float screen_h = static_cast<float>(Screen::height());
  vertices_.clear();
  for (const UV& p : points_) {
    // Unit square (v down) to the quad's local offset (y up), turned, then to pixels.
    const float lx = (p.u - 0.5f) * quad.size.x, ly = (0.5f - p.v) * quad.size.y;
    const Vec2 world{quad.center.x + lx * cs - ly * sn, quad.center.y + lx * sn + ly * cs};
    const Vec2 px = Screen::world_to_pixel(world);
    vertices_.push_back({{px.x, screen_h - px.y}, c, {tex.x + p.u * tex.w, tex.y + p.v * tex.h}});
  }
  if (outside_window(vertices_)) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
}

void SdlCanvas::whole_square() {
  points_.clear();
  add_rect(points_, 0, 0, 1, 1);
}

void SdlCanvas::draw_sprite(const SpriteFrame& frame, const Quad& quad, Color tint,
                            const Fill& fill) {
  SDL_Texture* texture = images_.texture(frame.image);
  if (!texture || fill.amount <= 0) return;
  const Image& image = *frame.image;
  const SDL_FRect tex{static_cast<float>(frame.rect.x) / image.width(),
                      static_cast<float>(frame.rect.y) / image.height(),
                      static_cast<float>(frame.rect.w) / image.width(),
                      static_cast<float>(frame.rect.h) / image.height()};
  const float a = std::min(fill.amount, 1.f);
  points_.clear();
  switch (fill.direction) {
    case Fill::Direction::Horizontal:  // from the left; inverted from the right
      fill.invert ? add_rect(points_, 1 - a, 0, 1, 1) : add_rect(points_, 0, 0, a, 1);
      break;
    case Fill::Direction::Vertical:  // from the bottom; inverted from the top
      fill.invert ? add_rect(points_, 0, 0, 1, a) : add_rect(points_, 0, 1 - a, 1, 1);
      break;
    case Fill::Direction::Radial:
      add_radial(points_, a, fill.invert);
      break;
  }
  triangles(quad, texture, tex, tint);
}

void SdlCanvas::fill_rect(const Quad& quad, Color color) {
  whole_square();
  triangles(quad, nullptr, {0, 0, 1, 1}, color);
}

void SdlCanvas::draw_text(std::string_view text, const Quad& box, float height, TextAlign align,
                          Color color) {
  const float pixels_per_unit = Screen::pixels_per_unit();
  const TextTexture t = text_.get(text, static_cast<int>(std::lround(height * pixels_per_unit)));
  if (!t.texture) return;
  const Vec2 size{t.width / pixels_per_unit, t.height / pixels_per_unit};
  // Placed along the box's own x axis, centred vertically; a mirrored box does not mirror text.
  const float room = (std::abs(box.size.x) - size.x) / 2;
  const float along = align == TextAlign::Left ? -room : align == TextAlign::Right ? room : 0;
  const float a = box.rotation * std::numbers::pi_v<float> / 180;
  Quad quad{
      {box.center.x + along * std::cos(a), box.center.y + along * std::sin(a)}, size, box.rotation};
  if (box.rotation == 0) quad.center = snap_to_pixels(quad.center, t.width, t.height);
  whole_square();
  triangles(quad, t.texture, {0, 0, 1, 1}, color);
}

void SdlCanvas::draw_triangles(const SpriteFrame& texture, std::span<const Vec2> points,
                               std::span<const Vec2> uvs, std::span<const Color> colors,
                               std::span<const int> indices) {
  SDL_Texture* sdl_texture = texture.image ? images_.texture(texture.image) : nullptr;
  if (texture.image && !sdl_texture) return;
  SDL_FRect tex{0, 0, 1, 1};
  if (texture.image) {
    const Image& image = *texture.image;
    tex = {static_cast<float>(texture.rect.x) / image.width(),
           static_cast<float>(texture.rect.y) / image.height(),
           static_cast<float>(texture.rect.w) / image.width(),
           static_cast<float>(texture.rect.h) / image.height()};
  }
  const float screen_h = static_cast<float>(Screen::height());
  vertices_.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 px = Screen::world_to_pixel(points[i]);
    const Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
    const SDL_Color c = to_sdl(i < colors.size() ? colors[i] : Color{});
    // The frame's v runs up; the texture's rows run down.
    vertices_.push_back(
        {{px.x, screen_h - px.y}, c, {tex.x + uv.x * tex.w, tex.y + (1 - uv.y) * tex.h}});
  }
  if (vertices_.empty() || outside_window(vertices_)) return;
  SDL_RenderGeometry(renderer_, sdl_texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlCanvas::end_frame() {
  text_.end_frame();
  images_.sweep();
}

}  // namespace bv
