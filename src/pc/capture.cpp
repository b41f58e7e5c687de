#include "pc/capture.h"

#include <unistd.h>

#include <cstdarg>
#include <map>
#include <string>

#include "pc/clock.h"
#include "pc/context.h"
#include "pc/machine.h"

namespace pc {

namespace {
// Never destroyed: capture_close runs at exit, after the destructors of statics.
std::map<std::string, FILE*>& files() {
  static auto* open = new std::map<std::string, FILE*>;
  return *open;
}
}  // namespace

unsigned long long capture_ms() {
  return static_cast<unsigned long long>(clocks_to_ms(ctx().timebase.now()));
}

FILE* capture_file(const char* name) {
  const char* dir = ctx().machine->settings.capture_dir;
  if (!dir[0]) return nullptr;
  auto& open = files();
  auto it = open.find(name);
  if (it != open.end()) return it->second;
  const std::string path = std::string(dir) + "/" + name;
  FILE* f = fopen(path.c_str(), "ab");
  if (!f) perror(path.c_str());
  open[name] = f;
  return f;
}

void capture_line(const char* name, const char* format, ...) {
  FILE* f = capture_file(name);
  if (!f) return;
  va_list ap;
  va_start(ap, format);
  vfprintf(f, format, ap);
  va_end(ap);
}

FILE* capture_create(const char* stem, const char* ext) {
  const char* dir = ctx().machine->settings.capture_dir;
  if (!dir[0]) return nullptr;
  for (int n = 1;; ++n) {
    const std::string name = std::string(stem) + "-" + std::to_string(n) + ext;
    const std::string path = std::string(dir) + "/" + name;
    if (access(path.c_str(), F_OK) == 0) continue;
    FILE* f = fopen(path.c_str(), "wb+");
    if (!f) perror(path.c_str());
    files()[name] = f;
    return f;
  }
}

void capture_flush() {
  for (auto& [name, f] : files())
    if (f) fflush(f);
}

void capture_close() {
  for (auto& [name, f] : files())
    if (f) fclose(f);
  files().clear();
}

}  // namespace pc
