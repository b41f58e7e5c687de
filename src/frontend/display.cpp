#include "display.h"

#include <algorithm>

#include "layout.h"
#include "pc/frontend_process.h"

namespace frontend {

namespace {

constexpr int kDefaultHz = 60;
constexpr int kLargestStartScale = 3;

// The largest whole multiple of 320x240, up to kLargestStartScale, that fits the
// usable area of the first display.
int start_scale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  const int n = std::min(usable.w / 320, usable.h / 240);
  return std::clamp(n, 1, kLargestStartScale);
}

}  // namespace

Display::~Display() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Display::open(std::string* error) {
  // Without a graphics processor, OpenGL would be drawn by a software rasteriser
  // with a thread pool of its own, to scale a 320x200 picture: SDL's own
  // software renderer onto the window's shared-memory image does it with less.
  // The player's SDL_RENDER_DRIVER, if set, still decides.
  const bool gpu = pc::gpu_available();
  if (!gpu) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  const int n = start_scale();
  // Hidden until the renderer is there: a renderer may make SDL build the window
  // anew, and the player should see one window only.
  window_ = SDL_CreateWindow("vorlask", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * n,
                             240 * n, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  // With a graphics processor, presents wait for the display's refresh.
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, gpu ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer_) {
    *error = SDL_GetError();
    return false;
  }
  SDL_ShowWindow(window_);
  SDL_SetWindowMinimumSize(window_, 320, 240);
  // Keys are keys here, not text being typed.
  SDL_StopTextInput();
  redraw();
  return true;
}

void Display::show(const pc::Picture& picture) {
  if (!texture_ || texture_w_ != picture.width || texture_h_ != picture.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    // In the window's own pixel format, so that scaling is a plain copy.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 picture.width, picture.height);
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    texture_w_ = picture.width;
    texture_h_ = picture.height;
  }
  pixels_.resize(static_cast<size_t>(picture.width) * picture.height);
  const uint8_t* rgb = picture.rgb.data();
  for (uint32_t& p : pixels_) {
    p = (static_cast<uint32_t>(rgb[0]) << 16) | (static_cast<uint32_t>(rgb[1]) << 8) | rgb[2];
    rgb += 3;
  }
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), picture.width * 4);
  redraw();
}

void Display::redraw() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Rect r = picture_rect(w, h);
  // Black around the picture; a picture that fills the window covers it all.
  if (!texture_ || !(r == Rect{0, 0, w, h})) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (texture_) {
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

void Display::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw();
}

int Display::refresh_hz() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultHz;
  return mode.refresh_rate;
}

}  // namespace frontend
