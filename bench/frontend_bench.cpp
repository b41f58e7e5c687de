// The front end as a player runs it, in real time on an X server of the
// benchmark's own, the sound going to a file (SDL's disk driver): its CPU use,
// wake-ups a second (every thread's) and peak memory while the program shows a
// still picture, and while stage 5 scrolls with each kind of music; and the time
// from the launch to the first picture that is not black.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "proc_files.h"
#include "support/run.h"
#include "support/x_server.h"

namespace {

using bench::child_named;
using bench::slurp;

constexpr int kSeconds = 10;
using Clock = std::chrono::steady_clock;

struct Usage {
  double cpu_s = 0;      // user and system time
  long long wakes = 0;   // times a thread slept and woke again
  long long sound = 0;   // of them, SDL's sound device thread's (one a block of sound)
};

// A "Name:   value" line of a status file, as a number; 0 without it.
long long status_field(const std::string& status, const std::string& name) {
  std::istringstream lines(status);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1));
  return 0;
}

Usage usage(pid_t pid) {
  Usage u;
  const std::string proc = "/proc/" + std::to_string(pid);
  const std::string stat = slurp(proc + "/stat");
  if (stat.empty()) return u;  // it has ended
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
  long long utime = 0, stime = 0;
  fields >> utime >> stime;
  u.cpu_s = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  if (DIR* tasks = opendir((proc + "/task").c_str())) {
    while (const dirent* t = readdir(tasks)) {
      if (t->d_name[0] == '.') continue;
      const std::string task = proc + "/task/" + t->d_name;
      const long long wakes = status_field(slurp(task + "/status"), "voluntary_ctxt_switches");
      u.wakes += wakes;
      if (slurp(task + "/comm").rfind("SDLAudio", 0) == 0) u.sound += wakes;
    }
    closedir(tasks);
  }
  return u;
}

// The window shows something else than black (read straight from the server,
// which is quicker than the tests' screenshot).
bool shows_something(::Display* dpy, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a)) return false;
  XImage* img = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                          AllPlanes, ZPixmap);
  if (!img) return false;
  bool lit = false;
  for (int y = 0; y < a.height && !lit; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img->data + static_cast<size_t>(y) * img->bytes_per_line);
    for (int x = 0; x < a.width && !lit; ++x) lit = (row[x] & 0xFFFFFF) != 0;
  }
  XDestroyImage(img);
  return lit;
}

// Runs pcrun with args, taps keys once the picture shows, and reports the front
// end's use and the time from the launch to the first picture that is not black.
bool measure(test::XServer& x, const char* title, const std::string& program,
             std::vector<std::string> args, const std::vector<unsigned long>& keys = {}) {
  test::GameFolder folder;
  for (std::string& a : args) {
    if (a != "@drive-c") continue;
    // The CD edition's install folder, as its installer leaves it.
    std::filesystem::create_directories(folder.file("drive-c/vorlask"));
    std::filesystem::copy_file(folder.file("stage5-3.map"), folder.file("drive-c/vorlask/stage5-3.map"));
    a = folder.file("drive-c");
  }
  setenv("SDL_DISKAUDIOFILE", folder.file("speakers.raw").c_str(), 1);
  const auto launch = Clock::now();
  const pid_t run = folder.start_pcrun(args);
  const Window w = x.wait_for_window("vorlask", 60);
  ::Display* dpy = XOpenDisplay(nullptr);
  bool shown = false;
  while (w && dpy && !shown && Clock::now() - launch < std::chrono::seconds(60)) shown = shows_something(dpy, w);
  if (dpy) XCloseDisplay(dpy);
  const double start_ms = std::chrono::duration<double, std::milli>(Clock::now() - launch).count();
  const pid_t frontend = child_named(run, "frontend");
  const pid_t child = child_named(run, program);
  if (!shown || frontend < 0 || child < 0) {
    fprintf(stderr, "bench: the window did not show the program\n");
    folder.finish(run, 1);
    return false;
  }
  x.focus(w);
  for (const unsigned long key : keys) x.tap(key);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // past the start
  const Usage f0 = usage(frontend);
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
  const Usage f1 = usage(frontend);
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  const double peak_mb = static_cast<double>(status_field(slurp("/proc/" + std::to_string(frontend) + "/status"), "VmHWM")) / 1024.0;
  printf("%-31s %5.2f%% of a core, %4.0f wake-ups/s (%4.0f of the sound device), peak %5.1f MB, "
         "first picture %4.0f ms\n",
         title, 100.0 * (f1.cpu_s - f0.cpu_s) / seconds, static_cast<double>(f1.wakes - f0.wakes) / seconds,
         static_cast<double>(f1.sound - f0.sound) / seconds, peak_mb, start_ms);
  fflush(stdout);
  x.close(w);
  const test::RunResult r = folder.finish(run, 60);
  if (r.exit_code != 0) fprintf(stderr, "bench: the run ended with %d: %s\n", r.exit_code, r.err.c_str());
  return true;
}

}  // namespace

int main() {
  test::XServer x;
  if (!x.error().empty()) {
    fprintf(stderr, "bench: %s\n", x.error().c_str());
    return 1;
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  printf("the front end over %d s (after the first second):\n", kSeconds);
  bool ok = measure(x, "still picture (mode 13h)", "frontend_probe", {"frontend_probe", "graphics"});
  const struct {
    const char* title;
    const char* music;
  } kinds[] = {{"stage 5 scrolling, music NONE", "NoMUSIC"},
               {"stage 5 scrolling, music FM", "ADLIB"},
               {"stage 5 scrolling, music MIDI", "MIDI"},
               {"stage 5 scrolling, music CD", "CD"}};
  for (const auto& k : kinds)
    ok = measure(x, k.title, "stage5b.ovp",
                 {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", "@drive-c", "stage5b.ovp",
                  "STAGE5", "NONE", k.music, "NOTCONT"},
                 {XK_F7}) && ok;  // the ship outlives the run
  return ok ? 0 : 1;
}
