// The window: the picture at 4:3, scaled by a whole number with sharp pixels,
// in a resizable window or full screen.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/screen.h"

namespace frontend {

class Display {
 public:
  Display() = default;
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens the window; false with the reason in error.
  bool open(std::string* error);
  // Shows a new picture.
  void show(const pc::Picture& picture);
  // Draws the picture shown again (the window was resized or uncovered).
  void redraw();
  void toggle_fullscreen();
  // Frames a second of the display the window is on.
  int refresh_hz() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_w_ = 0, texture_h_ = 0;
  std::vector<uint32_t> pixels_;  // the picture as 0x00RRGGBB
};

}  // namespace frontend
