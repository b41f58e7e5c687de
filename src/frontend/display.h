// The window: the picture at 4:3, scaled by a whole number with sharp pixels,
// in a resizable window or full screen.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scale.h"

namespace frontend {

class Display {
 public:
  Display() = default;
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens the window; false with the reason in error.
  bool open(std::string* error);
  // Shows a new picture, taken over: picture is left with a buffer to reuse.
  void show(Pixels* picture);
  // Draws the picture shown again (the window was resized or uncovered).
  void redraw();
  void toggle_fullscreen();
  // Frames a second of the display the window is on.
  int refresh_hz() const;

 private:
  // Puts the picture into a texture of its size, made anew if the size changed.
  void upload();
  // Scales the picture onto the window's own image and shows it; with
  // changes_only, only what changed since the picture before.
  void draw_on_surface(bool changes_only);

  SDL_Window* window_ = nullptr;
  // Without a graphics processor the picture is drawn onto the window's own
  // image (to_surface_); else a renderer scales it.
  bool to_surface_ = false;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_w_ = 0, texture_h_ = 0;
  bool uploaded_ = false;  // the texture holds the picture
  Pixels picture_, before_;  // the picture shown, and the one before it
  // The image last drawn on, and its size.
  const SDL_Surface* drawn_ = nullptr;
  int drawn_w_ = 0, drawn_h_ = 0;
  std::vector<bool> changed_;    // rows of the picture that changed
  std::vector<SDL_Rect> rects_;  // and the window's rows they cover
};

}  // namespace frontend
