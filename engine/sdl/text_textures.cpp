/*
 * Turns strings into white SDL textures and keeps them in a two-level map, by pixel size and then
 * by text. On a miss, get calls render, which takes the one shared font at the wanted size, and
 * stores the result. Each get stamps its entry with the frame counter; end_frame advances that
 * counter and destroys textures left unstamped too long. The map owns the textures, so callers
 * must not destroy them.
 */
#include "engine/sdl/text_textures.h"

#include <algorithm>
#include <iterator>

#include "engine/log/log.h"

namespace bv {
namespace {
constexpr int kMaxPixelSize = 512;
constexpr int64_t kKeepFrames = 180;  // about three seconds at 60 frames per second
constexpr int64_t kSweepEvery = 60;
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string font_path)
    : renderer_(renderer), font_path_(std::move(font_path)) {}

// Must run while the renderer and SDL_ttf are still up, since destroying a renderer frees its
// textures too.
TextTextures::~TextTextures() {
  for (auto& [size, texts] : entries_) {
    for (auto& [text, e] : texts) SDL_DestroyTexture(e.text.texture);
  }
  if (font_) TTF_CloseFont(font_);
}

TTF_Font* TextTextures::font(int pixel_size) {
  if (!font_ && !font_failed_) {
    font_ = TTF_OpenFont(font_path_.c_str(), pixel_size);
    font_size_ = pixel_size;
    if (!font_) {
      font_failed_ = true;
      Log::error("cannot open the font " + font_path_ + ": " + TTF_GetError() + "; text not drawn");
    }
  }
  if (font_ && font_size_ != pixel_size) {
    if (TTF_SetFontSize(font_, pixel_size) != 0) {
      font_size_ = 0;  // the next size sets it afresh
      Log::error("cannot size the font " + font_path_ + " to " + std::to_string(pixel_size) +
                 " pixels: " + TTF_GetError());
      return nullptr;
    }
    font_size_ = pixel_size;
  }
  return font_;
}

TextTexture TextTextures::get(std::string_view text, int pixel_size) {
  if (text.empty()) return {};
  // Clamping before the lookup makes sizes 0 and -5 share the entries of size 1.
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  Texts& texts = entries_[pixel_size];
  auto it = texts.find(text);
  if (it == texts.end()) {
    // A failed render is stored too, as an empty texture, so a label in steady use is not tried
    // again on every frame.
    it = texts.emplace(std::string(text), Entry{render(text, pixel_size), 0}).first;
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
  // An entry last used at frame 10 is 170 frames old at the sweep of frame 180 and stays; at frame
  // 240 it is 230 old and goes.
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    std::erase_if(it->second, [this](const auto& item) {
      if (frame_ - item.second.last_used <= kKeepFrames) return false;
      SDL_DestroyTexture(item.second.text.texture);
      return true;
    });
    it = it->second.empty() ? entries_.erase(it) : std::next(it);
  }
}

size_t TextTextures::size() const {
  size_t n = 0;
  for (const auto& [size, texts] : entries_) n += texts.size();
  return n;
}

}  // namespace bv
