// The front end of a machine: shows its screen in a window, plays its sound and
// sends the player's keys to it, until the chain ends. Closing the window ends
// the chain.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display.h"
#include "frame_events.h"
#include "key_sender.h"
#include "keymap.h"
#include "pc/font.h"
#include "pc/frontend_process.h"
#include "pc/machine.h"
#include "pc/timebase.h"
#include "screen_watch.h"
#include "speakers.h"

namespace {

pc::Machine* machine = nullptr;

// However the front end ends (the chain ended, the window was closed, the
// display went away), the chain does not go on without it.
void end_chain() { pc::request_quit(machine); }

// How often the screen is looked at without a frame mark: at each display
// refresh in virtual time (which has no pace against the display and marks no
// frames), and now and then in real time for a picture no wait followed.
constexpr int kStillLookMs = 250;

class FrontEnd {
 public:
  FrontEnd(pc::Machine* m, frontend::Display* display, const pc::ConsoleFont* font)
      : m_(m), display_(display), font_(font), keys_(m), frames_(m) {}

  // Until the chain ends or the player closes the window. A picture is shown
  // as soon as the program has finished it; keys go to the machine as they come.
  void run() {
    int64_t next = pc::monotonic_ns();
    for (;;) {
      const int64_t now = pc::monotonic_ns();
      bool look = now >= next;
      SDL_Event e;
      if (!look && SDL_WaitEventTimeout(&e, static_cast<int>((next - now + 999999) / 1000000))) {
        do {
          if (frames_.type() != 0 && e.type == frames_.type()) {
            look = true;
          } else {
            handle(e);
          }
        } while (SDL_PollEvent(&e));
      }
      if (closed_) return;
      if (pc::chain_ended(*m_)) return;
      keys_.flush();
      if (!look && pc::monotonic_ns() < next) continue;
      if (watch_.update(*m_)) {
        watch_.picture(font_, &picture_);
        display_->show(&picture_);
      }
      next = pc::monotonic_ns() + look_interval_ns();
    }
  }

 private:
  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        window_event(e.window.event);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        key_event(e.key);
        break;
      default:
        break;
    }
  }

  int64_t look_interval_ns() const {
    if (m_->settings.virtual_time || frames_.type() == 0) return 1000000000 / display_->refresh_hz();
    return kStillLookMs * 1000000LL;
  }

  void window_event(uint8_t event) {
    switch (event) {
      case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        keys_.release_all();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        display_->redraw();
        break;
      default:
        break;
    }
  }

  void key_event(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;  // the machine's keyboard repeats by itself
    const bool down = k.type == SDL_KEYDOWN;
    if (down && k.keysym.scancode == SDL_SCANCODE_RETURN && (k.keysym.mod & KMOD_ALT)) {
      display_->toggle_fullscreen();  // Alt+Enter is the window's, not the game's
      return;
    }
    if (const auto key = frontend::pc_key(k.keysym.scancode)) keys_.key(*key, down);
  }

  pc::Machine* m_;
  frontend::Display* display_;
  const pc::ConsoleFont* font_;
  frontend::KeySender keys_;
  frontend::ScreenWatch watch_;
  frontend::Pixels picture_;  // the buffer of the next picture
  frontend::FrameEvents frames_;
  bool closed_ = false;
};

}  // namespace

int main() {
  int fd = -1;
  machine = pc::attach_machine(&fd);
  if (!machine) {
    fprintf(stderr, "frontend: no machine to show (pcrun or a program of the game starts it)\n");
    return 2;
  }
  atexit(end_chain);
  pc::ConsoleFont font;
  std::string error;
  const bool have_font = font.load_default(&error);
  if (!have_font) fprintf(stderr, "frontend: %s; text mode stays dark\n", error.c_str());
  frontend::Display display;
  if (!display.open(&error)) {
    fprintf(stderr, "frontend: cannot open the window: %s\n", error.c_str());
    return 1;
  }
  frontend::Speakers speakers(machine);
  if (!speakers.open(&error))
    fprintf(stderr, "frontend: no sound (%s); the game runs silent\n", error.c_str());
  FrontEnd(machine, &display, have_font ? &font : nullptr).run();
  return 0;
}
