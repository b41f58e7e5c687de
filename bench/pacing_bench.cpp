// Stage 5 in a window as a player sees it, in real time on an X server of the
// benchmark's own (the sound to a file): when the window's picture changes (the
// play area read back from the server every fraction of a millisecond), how long
// after the program finished a frame (its frame marks, read from the machine)
// the picture is on screen, and how long a key (XTest) takes to the first
// picture with the ship moved. Prints mean, SD, p90 and max; asserts nothing.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pc/frame_mark.h"
#include "pc/machine.h"
#include "pc/screen.h"
#include "proc_files.h"
#include "support/run.h"
#include "support/x_server.h"

namespace {

using bench::child_named;
using bench::slurp;

using Clock = std::chrono::steady_clock;
constexpr int kPacingSeconds = 10;
constexpr int kKeyTrials = 20;
constexpr int kPlayRows = 143;  // the play area's screen rows

double ms_since(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

// The machine a program of the chain runs on, mapped here too.
pc::Machine* map_machine(pid_t program) {
  const std::string env = slurp("/proc/" + std::to_string(program) + "/environ");
  const std::string key = std::string(pc::kMachineEnv) + "=";
  const size_t at = env.find(key);
  if (at == std::string::npos) return nullptr;
  const int fd_number = std::atoi(env.c_str() + at + key.size());
  const int fd = open(("/proc/" + std::to_string(program) + "/fd/" + std::to_string(fd_number)).c_str(), O_RDWR);
  if (fd < 0) return nullptr;
  void* p = mmap(nullptr, sizeof(pc::Machine), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  return p == MAP_FAILED ? nullptr : static_cast<pc::Machine*>(p);
}

struct Stats {
  double mean = 0, sd = 0, p50 = 0, p90 = 0, min = 0, max = 0;
};

Stats stats(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  for (const double x : v) s.mean += x;
  s.mean /= static_cast<double>(v.size());
  for (const double x : v) s.sd += (x - s.mean) * (x - s.mean);
  s.sd = std::sqrt(s.sd / static_cast<double>(v.size()));
  s.p50 = v[v.size() / 2];
  s.p90 = v[std::min(v.size() - 1, v.size() * 9 / 10)];
  s.min = v.front();
  s.max = v.back();
  return s;
}

void print(const char* what, const std::vector<double>& v) {
  const Stats s = stats(v);
  printf("%-38s mean %5.1f  SD %4.1f  median %5.1f  p90 %5.1f  range %5.1f..%5.1f ms  (%zu)\n", what,
         s.mean, s.sd, s.p50, s.p90, s.min, s.max, v.size());
}

// The window's play area, read back from the X server.
class PlayArea {
 public:
  PlayArea(::Display* dpy, Window w) : dpy_(dpy), w_(w) {
    XWindowAttributes a{};
    XGetWindowAttributes(dpy_, w_, &a);
    width_ = a.width;
    rows_ = a.height * kPlayRows / 200;
  }
  int width() const { return width_; }
  int rows() const { return rows_; }
  // Rows from..from+count, columns left..left+columns, as 0xRRGGBB.
  bool read(int left, int columns, int from, int count, std::vector<uint32_t>* out) {
    XImage* img = XGetImage(dpy_, w_, left, from, static_cast<unsigned>(columns), static_cast<unsigned>(count),
                            AllPlanes, ZPixmap);
    if (!img) return false;
    out->resize(static_cast<size_t>(columns) * count);
    for (int y = 0; y < count; ++y)
      memcpy(out->data() + static_cast<size_t>(y) * columns, img->data + static_cast<size_t>(y) * img->bytes_per_line,
             static_cast<size_t>(columns) * 4);
    for (uint32_t& p : *out) p &= 0xFFFFFF;
    XDestroyImage(img);
    return true;
  }

 private:
  ::Display* dpy_;
  Window w_;
  int width_ = 0, rows_ = 0;
};

// Where the ship's pixels (player colours 16..31 of the DAC) are: the median
// row and the columns they span; row -1 when none shows.
struct Ship {
  double row = -1;
  int left = 0, right = 0;
};

Ship find_ship(const pc::Machine& m, const std::vector<uint32_t>& area, int width) {
  std::vector<uint32_t> colours;
  for (int i = 16; i < 32; ++i)
    colours.push_back((static_cast<uint32_t>(pc::dac_to_8bit(m.vga.dac[3 * i])) << 16) |
                      (static_cast<uint32_t>(pc::dac_to_8bit(m.vga.dac[3 * i + 1])) << 8) |
                      pc::dac_to_8bit(m.vga.dac[3 * i + 2]));
  std::sort(colours.begin(), colours.end());
  Ship ship;
  ship.left = width;
  std::vector<int> rows;
  for (size_t i = 0; i < area.size(); ++i) {
    if (!std::binary_search(colours.begin(), colours.end(), area[i])) continue;
    const int x = static_cast<int>(i) % width;
    rows.push_back(static_cast<int>(i) / width);
    ship.left = std::min(ship.left, x);
    ship.right = std::max(ship.right, x);
  }
  if (rows.size() < 20) return ship;
  std::nth_element(rows.begin(), rows.begin() + static_cast<long>(rows.size() / 2), rows.end());
  ship.row = rows[rows.size() / 2];
  return ship;
}

}  // namespace

int main() {
  test::XServer x;
  if (!x.error().empty()) {
    fprintf(stderr, "bench: %s\n", x.error().c_str());
    return 1;
  }
  test::GameFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", folder.file("speakers.raw").c_str(), 1);
  const pid_t run = folder.start_pcrun({"stage5b.ovp", "STAGE5", "NONE", "NoMUSIC", "NOTCONT"});
  const Window w = x.wait_for_window("vorlask", 60);
  const pid_t program = w ? child_named(run, "stage5b.ovp") : -1;
  pc::Machine* m = program > 0 ? map_machine(program) : nullptr;
  ::Display* dpy = XOpenDisplay(nullptr);
  if (!w || !m || !dpy) {
    fprintf(stderr, "bench: no window, machine or display to look at\n");
    folder.finish(run, 1);
    return 1;
  }
  x.focus(w);
  std::this_thread::sleep_for(std::chrono::seconds(2));  // past the stage's start
  x.tap(XK_F7);
  x.key(XK_Alt_L, true);  // fire held

  // The program's frame marks, as they come.
  const auto t0 = Clock::now();
  std::mutex lock;
  std::vector<double> marks;
  std::atomic<bool> stop{false};
  std::thread watcher([&] {
    uint32_t seen = m->frame_seq.load();
    while (!stop.load()) {
      const uint32_t now = pc::wait_for_frame(*m, seen, 50);
      if (now == seen) continue;
      seen = now;
      const std::lock_guard<std::mutex> g(lock);
      marks.push_back(ms_since(t0, Clock::now()));
    }
  });

  PlayArea area(dpy, w);
  std::vector<uint32_t> band, last;
  std::vector<double> changes;
  const int band_rows = 24, band_from = area.rows() / 2 - band_rows / 2;
  // The picture as first seen is no change: the first interval starts at the
  // first change, not at the benchmark's first look.
  area.read(0, area.width(), band_from, band_rows, &last);
  while (ms_since(t0, Clock::now()) < kPacingSeconds * 1000.0) {
    if (!area.read(0, area.width(), band_from, band_rows, &band)) break;
    if (band != last) {
      changes.push_back(ms_since(t0, Clock::now()));
      last.swap(band);
    }
  }
  std::vector<double> intervals, to_screen;
  for (size_t i = 1; i < changes.size(); ++i) intervals.push_back(changes[i] - changes[i - 1]);
  {
    const std::lock_guard<std::mutex> g(lock);
    size_t k = 0;
    for (size_t i = 1; i < changes.size(); ++i) {
      // The last mark before this change and after the one before it.
      while (k + 1 < marks.size() && marks[k + 1] <= changes[i]) ++k;
      if (k < marks.size() && marks[k] <= changes[i] && marks[k] > changes[i - 1] - 1.0)
        to_screen.push_back(changes[i] - marks[k]);
    }
  }
  printf("stage 5 in a window, fire held, %d s:\n", kPacingSeconds);
  print("pictures on screen: interval", intervals);
  print("frame finished to picture on screen", to_screen);

  // Key to the first picture with the ship moved, Down and Up by turns.
  std::vector<double> latencies;
  std::vector<uint32_t> whole;
  for (int i = 0; i < kKeyTrials; ++i) {
    const unsigned long key = i % 2 == 0 ? XK_Down : XK_Up;
    if (!area.read(0, area.width(), 0, area.rows(), &whole)) break;
    const Ship before = find_ship(*m, whole, area.width());
    if (before.row < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      continue;
    }
    // From now on only the columns around the ship, to look often.
    const int left = std::max(0, before.left - 8), columns = std::min(area.width(), before.right + 9) - left;
    if (!area.read(left, columns, 0, area.rows(), &whole)) break;
    const double start_row = find_ship(*m, whole, columns).row;
    const auto pressed = Clock::now();
    x.key(key, true);
    double moved = -1;
    while (start_row >= 0 && ms_since(pressed, Clock::now()) < 1000.0) {
      if (!area.read(left, columns, 0, area.rows(), &whole)) break;
      const double row = find_ship(*m, whole, columns).row;
      if (row >= 0 && std::abs(row - start_row) >= 2) {
        moved = ms_since(pressed, Clock::now());
        break;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    x.key(key, false);
    if (moved >= 0) latencies.push_back(moved);
    std::this_thread::sleep_for(std::chrono::milliseconds(250 + 37 * (i % 5)));  // not in step with the frames
  }
  print("key to the ship moved on screen", latencies);

  stop.store(true);
  watcher.join();
  x.key(XK_Alt_L, false);
  x.close(w);
  folder.finish(run, 60);
  XCloseDisplay(dpy);
  return 0;
}
