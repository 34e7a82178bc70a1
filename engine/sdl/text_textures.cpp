#include "engine/sdl/text_textures.h"

#include <algorithm>

#include "engine/log/log.h"

namespace bv {
namespace {
constexpr int kMaxPixelSize = 512;
constexpr int64_t kKeepFrames = 180;  // about three seconds at 60 frames per second
constexpr int64_t kSweepEvery = 60;
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string font_path)
    : renderer_(renderer), font_path_(std::move(font_path)) {}

TextTextures::~TextTextures() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.text.texture);
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextTextures::font(int pixel_size) {
  if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second;
  if (font_failed_) return nullptr;
  TTF_Font* f = TTF_OpenFont(font_path_.c_str(), pixel_size);
  if (!f) {
    font_failed_ = true;
    Log::error("cannot open the font " + font_path_ + ": " + TTF_GetError() + "; text not drawn");
    return nullptr;
  }
  fonts_[pixel_size] = f;
  return f;
}

TextTexture TextTextures::get(std::string_view text, int pixel_size) {
  if (text.empty()) return {};
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  auto key = std::make_pair(std::string(text), pixel_size);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::move(key), Entry{render(text, pixel_size), 0}).first;
  }
  it->second.last_used = frame_;
  return it->second.text;
}

TextTexture TextTextures::render(std::string_view text, int pixel_size) {
  TTF_Font* f = font(pixel_size);
  if (!f) return {};
  const std::string s(text);
  const SDL_Color white{255, 255, 255, 255};
  // Wrapped rendering with no width limit breaks lines at '\n' only.
  SDL_Surface* surface = s.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(f, s.c_str(), white)
                             : TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, 0);
  if (!surface) return {};
  TextTexture out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (out.texture) {
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  }
  return out;
}

void TextTextures::end_frame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.last_used <= kKeepFrames) return false;
    SDL_DestroyTexture(item.second.text.texture);
    return true;
  });
}

}  // namespace bv
