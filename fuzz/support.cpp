/*
 * Lets one process run many inputs as if each had a process of its own. write puts the input in a
 * private folder, Run boots a machine there, and the destructor closes leftover streams and shuts
 * the machine down. The fopen wrapper records streams only while a Run has tracking on, and
 * end_process throws so that until_end can return to the target.
 */
#include "support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "pc/boot.h"
#include "pc/clock.h"
#include "pc/context.h"
#include "qvaclass/fatal.h"

namespace {

// The streams a run opened and did not close (the targets are linked with fopen
// and fclose wrapped).
bool tracking = false;
std::set<FILE*>& open_files() {
  static std::set<FILE*> files;
  return files;
}

}  // namespace

extern "C" FILE* __real_fopen(const char* path, const char* mode);
extern "C" int __real_fclose(FILE* f);

extern "C" FILE* __wrap_fopen(const char* path, const char* mode) {
  FILE* f = __real_fopen(path, mode);
  // A stream opened outside a Run is not recorded, so the destructor leaves it alone.
  if (f && tracking) open_files().insert(f);
  return f;
}

extern "C" int __wrap_fclose(FILE* f) {
  // Erased before the close, because a closed stream's pointer may be handed out again and must
  // not be closed twice.
  open_files().erase(f);
  return __real_fclose(f);
}

namespace qva {

// A run of the library ends here instead of ending the fuzzer's process.
void end_process(int code) { throw fuzz::ProgramEnd{code}; }

}  // namespace qva

namespace fuzz {

namespace {

void remove_folder() {
  std::error_code ec;
  std::filesystem::remove_all(folder(), ec);
}

}  // namespace

// Never destroyed: remove_folder still needs it when the process exits.
const std::string& folder() {
  static const std::string* path = [] {
    char tmpl[] = "/tmp/vorlask-fuzz-XXXXXX";
    // mkdtemp fills in the X's in place, so chdir already sees the finished name.
    if (!mkdtemp(tmpl) || chdir(tmpl) != 0) {
      perror("fuzz: a folder of its own");
      std::abort();
    }
    std::filesystem::create_directory(std::string(tmpl) + "/drive-c");
    std::atexit(remove_folder);
    return new std::string(tmpl);
  }();
  return *path;
}

pc::Settings settings() {
  pc::Settings s = pc::default_settings();
  s.virtual_time = 1;
  s.headless = 1;
  s.start_unix_time = 802008000;
  const std::string drive_c = folder() + "/drive-c";
  drive_c.copy(s.drive_c, sizeof s.drive_c - 1);
  return s;
}

Run::Run(const pc::Settings& s) {
  // Called for its effect: the first call creates the folder and enters it.
  folder();
  pc::boot_standalone(s);
  tracking = true;
}

Run::~Run() {
  tracking = false;
  // The wrapped fclose would erase from the set while this loop walks it.
  for (FILE* f : open_files()) __real_fclose(f);
  open_files().clear();
  pc::shutdown();
}

void Run::wait_ms(uint64_t ms) {
  pc::Timebase& tb = pc::ctx().timebase;
  const uint64_t end = tb.now() + pc::ms_to_clocks(ms);
  while (tb.now() < end) tb.idle();
}

void write(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = folder() + "/" + name;
  // A link to a game file is replaced, never written through.
  std::error_code ec;
  std::filesystem::remove(path, ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  // An empty input skips fwrite but still leaves an empty file. The close is checked too, since
  // buffered bytes may fail only then.
  if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    perror(path.c_str());
    std::abort();
  }
}

bool link_game_files(const std::string& sub) {
  const char* game = getenv("VORLASK_FUZZ_GAME");
  if (!game || !*game) return false;
  const auto into = std::filesystem::path(folder()) / sub;
  std::filesystem::create_directories(into);
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(game) / sub)) {
    if (!e.is_regular_file()) continue;
    const auto to = into / e.path().filename();
    std::error_code ec;
    // Creating a link fails if the name is already taken.
    std::filesystem::remove(to, ec);
    std::filesystem::create_symlink(std::filesystem::absolute(e.path()), to);
  }
  return true;
}

}  // namespace fuzz
