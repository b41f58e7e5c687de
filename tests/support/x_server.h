// An X server of the test's own (Xvfb) and what a test does with the windows on
// it: find them, look at them, type into them, and answer them as a window
// manager would.
#pragma once
#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

class XServer {
 public:
  static constexpr int kWidth = 1280, kHeight = 1024;

  // Starts the server; DISPLAY names it for every program the test starts.
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Ends the server, as when the player's session ends.
  void stop();
  // Empty when the server runs, else why not.
  const std::string& error() const { return error_; }

  // Waits up to seconds (events and checks every few milliseconds) until done().
  bool wait_until(int seconds, const std::function<bool()>& done);
  // The mapped top-level window of that title, waiting up to seconds; 0 if none.
  Window wait_for_window(const std::string& title, int seconds);
  bool gone(Window w) const { return destroyed_.count(w) != 0; }
  int windows_created() const { return created_; }
  // Requests of windows to enter (true) or leave (false) full screen, in order.
  const std::vector<std::pair<Window, bool>>& fullscreen_requests() const { return fullscreen_; }

  Image screenshot(Window w);
  // Moves w to the top-left corner with that size, as a window manager would.
  void resize(Window w, int width, int height);
  // The close button of a window manager.
  void close(Window w);
  void focus(Window w);
  void unfocus();
  // The keyboard: keys go to the window that has the focus.
  void key(unsigned long keysym, bool down);
  void tap(unsigned long keysym);

 private:
  void note(const XEvent& e);

  pid_t pid_ = -1;
  ::Display* dpy_ = nullptr;
  std::string error_;
  int created_ = 0;
  std::set<Window> destroyed_;
  std::vector<std::pair<Window, bool>> fullscreen_;
};

}  // namespace test
