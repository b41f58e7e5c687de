#include "display.h"

#include <algorithm>
#include <cstring>

#include "layout.h"
#include "pc/frontend_process.h"

namespace frontend {

namespace {

constexpr int kDefaultHz = 60;
constexpr int kLargestStartScale = 3;

// Where rect r starts on a surface of 32-bit pixels.
uint32_t* at(SDL_Surface* s, const Rect& r) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(r.y) * s->pitch +
                                     static_cast<size_t>(r.x) * 4);
}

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
  // with a thread pool of its own, to scale a 320x200 picture: the picture is
  // scaled here straight onto the window's shared-memory image instead. The
  // player's SDL_RENDER_DRIVER, if set, still decides.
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
  // Hidden until it can be drawn: a renderer may make SDL build the window anew,
  // and the player should see one window only.
  window_ = SDL_CreateWindow("vorlask", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * n,
                             240 * n, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    *error = SDL_GetError();
    return false;
  }
  // SDL's software renderer would only scale pixel by pixel onto that same
  // image, through a copy of its own. An image of another pixel format than the
  // picture's keeps the renderer (which draws on the image SDL made here).
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!gpu && driver && strcmp(driver, "software") == 0) {
    const SDL_Surface* image = SDL_GetWindowSurface(window_);
    to_surface_ = image && image->format->format == SDL_PIXELFORMAT_RGB888;
  }
  // With a graphics processor, presents wait for the display's refresh.
  if (!to_surface_) renderer_ = SDL_CreateRenderer(window_, -1, gpu ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!to_surface_ && !renderer_) {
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

void Display::show(Pixels* picture) {
  std::swap(before_, picture_);
  std::swap(picture_, *picture);
  uploaded_ = false;
  if (to_surface_) {
    draw_on_surface(true);
    return;
  }
  redraw();
}

void Display::redraw() {
  if (to_surface_) {
    draw_on_surface(false);
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Rect r = picture_rect(w, h);
  if (!uploaded_ && picture_.width > 0) upload();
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

void Display::upload() {
  if (!texture_ || texture_w_ != picture_.width || texture_h_ != picture_.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    // In the window's own pixel format, so that scaling is a plain copy.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 picture_.width, picture_.height);
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    texture_w_ = picture_.width;
    texture_h_ = picture_.height;
  }
  SDL_UpdateTexture(texture_, nullptr, picture_.data.data(), picture_.width * 4);
  uploaded_ = true;
}

void Display::draw_on_surface(bool changes_only) {
  // Made anew by SDL when the window's size changed.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const Rect r = picture_rect(surface->w, surface->h);
  // The image keeps what was drawn on it: of a picture of the same size, only
  // the rows that changed are drawn and sent to the display.
  const bool same = changes_only && drawn_ == surface && drawn_w_ == surface->w && drawn_h_ == surface->h &&
                    before_.width == picture_.width && before_.height == picture_.height;
  drawn_ = surface;
  drawn_w_ = surface->w;
  drawn_h_ = surface->h;
  if (!same) {
    if (picture_.width == 0 || !(r == Rect{0, 0, surface->w, surface->h})) SDL_FillRect(surface, nullptr, 0);
    if (picture_.width > 0) scale_nearest(picture_, at(surface, r), surface->pitch, r.w, r.h);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  const size_t row_bytes = static_cast<size_t>(picture_.width) * 4;
  changed_.assign(static_cast<size_t>(picture_.height), false);
  for (int y = 0; y < picture_.height; ++y) {
    const size_t at_row = static_cast<size_t>(y) * picture_.width;
    changed_[y] = memcmp(&picture_.data[at_row], &before_.data[at_row], row_bytes) != 0;
  }
  rects_.clear();
  for (int y = 0; y < r.h; ++y) {
    if (!changed_[source_row(y, r.h, picture_.height)]) continue;
    if (!rects_.empty() && rects_.back().y + rects_.back().h == r.y + y) {
      ++rects_.back().h;
    } else {
      rects_.push_back(SDL_Rect{r.x, r.y + y, r.w, 1});
    }
  }
  if (rects_.empty()) return;
  scale_nearest(picture_, at(surface, r), surface->pitch, r.w, r.h, &changed_);
  SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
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
