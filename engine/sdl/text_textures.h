#pragma once
// Rendered text, kept between frames so steady labels are rasterised once. Text is rendered
// white and tinted when drawn (colour and alpha modulation), so a blinking or fading label
// reuses its texture; a key is the text and its pixel size. Entries not drawn for a while are
// dropped, so counting meters do not pile up textures.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace bv {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
};

class TextTextures {
 public:
  TextTextures(SDL_Renderer* renderer, std::string font_path);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The text rendered at `pixel_size` (the font size in pixels, clamped to 1..512); an empty
  // texture when the text is empty or the font cannot be read.
  TextTexture get(std::string_view text, int pixel_size);
  // Called once per frame: drops what has not been drawn in the last few seconds.
  void end_frame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextTexture text;
    int64_t last_used = 0;
  };
  TTF_Font* font(int pixel_size);
  TextTexture render(std::string_view text, int pixel_size);

  SDL_Renderer* renderer_;
  std::string font_path_;
  bool font_failed_ = false;  // logged once
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Entry, std::less<>> entries_;
  int64_t frame_ = 0;
};

}  // namespace bv
