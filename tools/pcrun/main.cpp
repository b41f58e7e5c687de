// pcrun: creates a machine, runs one program of the game as the root of a chain,
// and answers with that program's exit code.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "keyscript.h"
#include "pc/vga.h"
#include "pc/font.h"
#include "pc/frontend_process.h"
#include "pc/machine.h"
#include "pc/screen.h"
#include "pc/snapshot.h"
#include "pc/timebase.h"
#include "png_writer.h"

extern char** environ;

namespace {

constexpr int kUsageError = 2;
constexpr int kCannotStart = 127;
// Virtual time starts at noon on a fixed day, so that a seed taken from the time
// of day is the same in every run.
constexpr int64_t kVirtualStartTime = 802008000;

const char kHelp[] =
    "usage: pcrun [options] [--] PROGRAM [WORD...]\n"
    "Runs PROGRAM (from the current folder) on a new machine and exits with its exit code.\n"
    "\n"
    "  --virtual            virtual time: the run is deterministic and as fast as it goes\n"
    "  --headless           no window and no speakers\n"
    "  --keys FILE          key script: lines \"<ms> down|up|tap <key>\"\n"
    "  --snap MS:FILE.png   the screen at MS milliseconds, as the player sees it (repeatable)\n"
    "  --snap MS:FILE.cells the 4000 bytes of text memory at MS milliseconds: character and\n"
    "                       attribute of the 80 by 25 cells from the top left\n"
    "  --capture DIR        logs of mode changes, FM writes, MIDI bytes, effects, CD commands\n"
    "  --limit-ms N         end the chain at N ms of virtual time (exit code 124)\n"
    "  --drive-c DIR        the folder that c:\\ names (default: ./drive-c)\n"
    "  --cd DIR|none        the virtual disc: DIR holds disc.txt and the tracks' audio\n"
    "                       files (default: none)\n"
    "  --ems-pages N|none   expanded memory in 16 KB pages, or no manager (default: 512)\n"
    "  --ems-alloc-fails    the manager answers but refuses every allocation\n"
    "  --sound-card PORT,IRQ\n"
    "                       the Sound Blaster's base port (hex) and IRQ (default: 220,5)\n"
    "  --no-sound-card      no Sound Blaster answers\n"
    "  --help               this text\n"
    "  --                   ends the options: the next word is the program\n"
    "\n"
    "Exit codes: the program's own; 124 when the time limit was met; 2 for a usage\n"
    "error; 127 when the program cannot be started; 128+N when it died of signal N.\n";

[[noreturn]] void usage_error(const std::string& message) {
  fprintf(stderr, "pcrun: %s (see pcrun --help)\n", message.c_str());
  exit(kUsageError);
}

bool copy_string(char* dst, size_t size, const std::string& src) {
  if (src.size() >= size) return false;
  memcpy(dst, src.c_str(), src.size() + 1);
  return true;
}

// A path the machine keeps in a field of that size; one too long for it is a
// usage error that names it.
void copy_path(char* dst, size_t size, const std::string& path) {
  if (!copy_string(dst, size, path)) usage_error(path + ": " + strerror(ENAMETOOLONG));
}

std::string absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

bool parse_number(const std::string& s, uint64_t* out) {
  if (s.empty() || s.size() > 12 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *out = std::stoull(s);
  return true;
}

// "220,5": a base port 210h..260h in hex and an IRQ line 2..15.
bool parse_sound_card(const std::string& s, pc::Settings* settings) {
  const auto comma = s.find(',');
  if (comma == std::string::npos || comma == 0 || comma > 3) return false;
  const std::string port = s.substr(0, comma);
  if (port.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  uint64_t irq = 0;
  if (!parse_number(s.substr(comma + 1), &irq) || irq < 2 || irq > 15) return false;
  const unsigned long base = std::stoul(port, nullptr, 16);
  if (base < 0x210 || base > 0x260 || (base & 0xF) != 0) return false;
  settings->sb_base = static_cast<uint16_t>(base);
  settings->sb_irq = static_cast<uint8_t>(irq);
  return true;
}

// The whole of a file; false when it cannot be read to its end (a folder, say).
bool read_file(const std::string& path, std::string* text) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[4096];
  size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text->append(buf, n);
  const bool ok = !ferror(f);
  fclose(f);
  return ok;
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool write_cells(const std::string& path, const uint8_t* text, size_t size, std::string* error) {
  FILE* f = fopen(path.c_str(), "wb");
  bool ok = f && fwrite(text, 1, size, f) == size;
  if (f) ok = fclose(f) == 0 && ok;
  if (!ok) *error = "cannot write " + path + ": " + strerror(errno);
  return ok;
}

struct SnapRequest {
  uint64_t ms;
  std::string path;
};

}  // namespace

int main(int argc, char** argv) {
  pc::Settings settings{};
  settings.sound_card = 1;
  settings.sb_base = 0x220;
  settings.sb_irq = 5;
  settings.ems_present = 1;
  settings.ems_pages = 512;
  std::string keys_file, drive_c = "drive-c", cd, capture;
  std::vector<SnapRequest> snaps;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a.empty() || a[0] != '-') break;
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage_error(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help") {
      fputs(kHelp, stdout);
      return 0;
    } else if (a == "--virtual") {
      settings.virtual_time = 1;
    } else if (a == "--headless") {
      settings.headless = 1;
    } else if (a == "--keys") {
      keys_file = value();
    } else if (a == "--snap") {
      const std::string v = value();
      const auto colon = v.find(':');
      uint64_t ms = 0;
      if (colon == std::string::npos || !parse_number(v.substr(0, colon), &ms) ||
          colon + 1 >= v.size())
        usage_error("--snap takes MS:FILE.png or MS:FILE.cells, not '" + v + "'");
      snaps.push_back({ms, absolute(v.substr(colon + 1))});
      if (snaps.back().path.size() >= sizeof(pc::Snap::path))
        usage_error(snaps.back().path + ": " + strerror(ENAMETOOLONG));
    } else if (a == "--capture") {
      capture = value();
    } else if (a == "--limit-ms") {
      uint64_t ms = 0;
      if (!parse_number(value(), &ms) || ms == 0) usage_error("--limit-ms takes a positive number");
      settings.limit_clocks = pc::ms_to_clocks(ms);
    } else if (a == "--drive-c") {
      drive_c = value();
    } else if (a == "--cd") {
      cd = value();
      if (cd == "none") cd.clear();
    } else if (a == "--ems-pages") {
      const std::string v = value();
      uint64_t n = 0;
      if (v == "none") {
        settings.ems_present = 0;
      } else if (parse_number(v, &n) && n <= 2048) {
        settings.ems_pages = static_cast<int32_t>(n);
      } else {
        usage_error("--ems-pages takes a number of pages up to 2048 or none");
      }
    } else if (a == "--ems-alloc-fails") {
      settings.ems_alloc_fails = 1;
    } else if (a == "--sound-card") {
      if (!parse_sound_card(value(), &settings))
        usage_error("--sound-card takes PORT,IRQ such as 220,5");
    } else if (a == "--no-sound-card") {
      settings.sound_card = 0;
    } else {
      usage_error("unknown option " + a);
    }
  }
  if (i >= argc) usage_error("no program named");
  if (snaps.size() > static_cast<size_t>(pc::kMaxSnaps))
    usage_error("at most " + std::to_string(pc::kMaxSnaps) + " snapshots");
  if (!settings.virtual_time && settings.limit_clocks) usage_error("--limit-ms needs --virtual");

  std::vector<pc::KeyEvent> keys;
  if (!keys_file.empty()) {
    std::string text, error;
    if (!read_file(keys_file, &text))
      usage_error("cannot read the key script " + keys_file + ": " + strerror(errno));
    if (!pcrun::parse_key_script(text, &keys, &error))
      usage_error(keys_file + ": " + error);
  }
  if (!capture.empty()) {
    const bool made = mkdir(capture.c_str(), 0777) == 0;
    const int why = made ? 0 : errno;
    struct stat st{};
    if (stat(capture.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      usage_error("cannot make the capture folder " + capture + ": " + strerror(why ? why : ENOTDIR));
  }
  mkdir(drive_c.c_str(), 0777);
  settings.start_unix_time = settings.virtual_time ? kVirtualStartTime : ::time(nullptr);
  copy_path(settings.drive_c, sizeof settings.drive_c, absolute(drive_c));
  copy_path(settings.cd_dir, sizeof settings.cd_dir, cd.empty() ? "" : absolute(cd));
  copy_path(settings.capture_dir, sizeof settings.capture_dir, capture.empty() ? "" : absolute(capture));
  if (!settings.headless && !pc::display_available())
    usage_error("no display to open the window on (DISPLAY is not set); use --headless");

  int fd = -1;
  pc::Machine* m = pc::create_machine(settings, &fd);
  if (!m) {
    perror("pcrun: creating the machine");
    return 70;
  }
  m->keyboard.script_count = static_cast<uint32_t>(keys.size());
  std::copy(keys.begin(), keys.end(), m->keyboard.script);
  m->snap_count = static_cast<uint32_t>(snaps.size());
  for (size_t k = 0; k < snaps.size(); ++k) {
    m->snaps[k].time = pc::ms_to_clocks(snaps[k].ms);
    copy_string(m->snaps[k].path, sizeof m->snaps[k].path, snaps[k].path);
  }
  m->real_epoch_ns = pc::monotonic_ns();
  // The machine boots into text mode.
  m->vga.mode = 0x03;
  m->vga.cursor_shape = pc::kTextCursorShape;
  pc::default_palette(0x03, m->vga.dac);
  for (size_t k = 0; k < sizeof m->text; k += 2) {
    m->text[k] = ' ';
    m->text[k + 1] = 0x07;
  }

  if (!settings.headless && !pc::start_frontend(m)) return kCannotStart;

  std::string program = argv[i];
  if (program.find('/') == std::string::npos) program = "./" + program;
  std::vector<char*> child_argv(argv + i, argv + argc);
  child_argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, child_argv.data(), environ);
  if (rc != 0) {
    fprintf(stderr, "pcrun: cannot start %s: %s\n", argv[i], strerror(rc));
    pc::stop_frontend(m);
    return kCannotStart;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  pc::stop_frontend(m);
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (m->limit_hit.load()) {
    fprintf(stderr, "pcrun: the time limit was met\n");
    code = pc::kLimitExitCode;
  }

  if (m->snap_count == 0) return code;
  pc::ConsoleFont font;
  std::string font_error;
  const bool have_font = font.load_default(&font_error);
  for (uint32_t k = 0; k < m->snap_count; ++k) {
    pc::Snap& s = m->snaps[k];
    if (!s.taken) {
      fprintf(stderr, "pcrun: the chain ended before %llu ms; %s shows its last screen\n",
              static_cast<unsigned long long>(snaps[k].ms), s.path);
      pc::take_snapshot(*m, s);
    }
    if (s.mode == 0x03 && !have_font && !ends_with(s.path, ".cells")) {
      fprintf(stderr, "pcrun: %s\n", font_error.c_str());
      code = code ? code : 1;
      continue;
    }
    std::string error;
    const bool written =
        ends_with(s.path, ".cells")
            ? write_cells(s.path, s.text, sizeof s.text, &error)
            : pcrun::write_png(s.path, pc::render_screen(s.mode, s.dac, s.vram, s.text, &font), &error);
    if (!written) {
      fprintf(stderr, "pcrun: %s\n", error.c_str());
      code = code ? code : 1;
    }
  }
  return code;
}
