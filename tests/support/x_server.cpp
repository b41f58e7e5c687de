#include "support/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace test {

namespace {

constexpr int kCheckMs = 20;

int ignore_errors(::Display*, XErrorEvent*) { return 0; }

uint32_t channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return static_cast<uint32_t>(((pixel >> shift) & mask) * 255 / mask);
}

}  // namespace

XServer::XServer() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
  // -displayfd: the server takes the first free display and says which when it
  // is ready; -terminate: it ends when its last client is gone, even if the test
  // is killed.
  const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(),
                        "-nolisten", "tcp", "-terminate", nullptr};
  const int rc = posix_spawnp(&pid_, "Xvfb", &fa, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    pid_ = -1;
    error_ = "cannot start Xvfb (the package xvfb)";
    return;
  }
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start";
    return;
  }
  const std::string name = ":" + number;
  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  dpy_ = XOpenDisplay(name.c_str());
  if (!dpy_) {
    error_ = "cannot connect to Xvfb on " + name;
    return;
  }
  XSetErrorHandler(ignore_errors);
  XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
  XSync(dpy_, False);
}

XServer::~XServer() { stop(); }

void XServer::stop() {
  if (dpy_) XCloseDisplay(dpy_);
  dpy_ = nullptr;
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

void XServer::note(const XEvent& e) {
  static const Atom state = XInternAtom(dpy_, "_NET_WM_STATE", False);
  static const Atom full = XInternAtom(dpy_, "_NET_WM_STATE_FULLSCREEN", False);
  switch (e.type) {
    case CreateNotify:
      ++created_;
      break;
    case DestroyNotify:
      destroyed_.insert(e.xdestroywindow.window);
      break;
    case ClientMessage:
      // data.l: action (0 remove, 1 add, 2 toggle), first property, second property.
      if (e.xclient.message_type == state &&
          (static_cast<Atom>(e.xclient.data.l[1]) == full ||
           static_cast<Atom>(e.xclient.data.l[2]) == full))
        fullscreen_.emplace_back(e.xclient.window, e.xclient.data.l[0] != 0);
      break;
    default:
      break;
  }
}

bool XServer::wait_until(int seconds, const std::function<bool()>& done) {
  if (!dpy_) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    while (XPending(dpy_)) {
      XEvent e;
      XNextEvent(dpy_, &e);
      note(e);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
    poll(&p, 1, kCheckMs);
  }
}

Window XServer::wait_for_window(const std::string& title, int seconds) {
  Window found = 0;
  wait_until(seconds, [&] {
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n)) return false;
    for (unsigned i = 0; i < n && !found; ++i) {
      XWindowAttributes a{};
      char* name = nullptr;
      if (XGetWindowAttributes(dpy_, children[i], &a) && a.map_state == IsViewable &&
          XFetchName(dpy_, children[i], &name) && name && title == name)
        found = children[i];
      if (name) XFree(name);
    }
    if (children) XFree(children);
    return found != 0;
  });
  return found;
}

Image XServer::screenshot(Window w) {
  Image img;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy_, w, &a)) return img;
  XImage* x = XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(a.width),
                        static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!x) return img;
  img.width = a.width;
  img.height = a.height;
  img.rgb.resize(static_cast<size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int xx = 0; xx < a.width; ++xx) {
      const unsigned long p = XGetPixel(x, xx, y);
      img.rgb[static_cast<size_t>(y) * a.width + xx] =
          (channel(p, x->red_mask) << 16) | (channel(p, x->green_mask) << 8) | channel(p, x->blue_mask);
    }
  }
  XDestroyImage(x);
  return img;
}

void XServer::resize(Window w, int width, int height) {
  XMoveResizeWindow(dpy_, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(dpy_, False);
}

void XServer::close(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy_, w, False, NoEventMask, &e);
  XSync(dpy_, False);
}

void XServer::focus(Window w) {
  XSetInputFocus(dpy_, w, RevertToParent, CurrentTime);
  XSync(dpy_, False);
}

void XServer::unfocus() {
  XSetInputFocus(dpy_, None, RevertToNone, CurrentTime);
  XSync(dpy_, False);
}

void XServer::key(unsigned long keysym, bool down) {
  XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, keysym), down ? True : False, CurrentTime);
  XSync(dpy_, False);
}

void XServer::tap(unsigned long keysym) {
  key(keysym, true);
  key(keysym, false);
}

}  // namespace test
