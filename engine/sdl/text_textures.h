#pragma once
// Rendered text, kept between frames so steady labels are rasterised once. Text is rendered
// white and tinted when drawn (colour and alpha modulation), so a blinking or fading label
// reuses its texture; a key is the text and its pixel size. Entries not drawn for a while are
// dropped, so counting meters do not pile up textures. One open font is resized for each size
// rendered: sizes follow the window's height, and a font per size would hold a file for each.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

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
  size_t size() const;

 private:
  struct Entry {
    TextTexture text;
    int64_t last_used = 0;
  };
  // By text, for one pixel size; found by a string_view, so a hit allocates nothing.
  using Texts = std::map<std::string, Entry, std::less<>>;

  // The font set to `pixel_size`, opened on first use; null when it cannot be.
  TTF_Font* font(int pixel_size);
  TextTexture render(std::string_view text, int pixel_size);

  SDL_Renderer* renderer_;
  std::string font_path_;
  bool font_failed_ = false;  // the file could not be opened: logged once, not tried again
  TTF_Font* font_ = nullptr;
  int font_size_ = 0;             // what font_ is set to
  std::map<int, Texts> entries_;  // by pixel size
  int64_t frame_ = 0;
};

}  // namespace bv
