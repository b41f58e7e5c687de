#include "qvaclass/fatal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "pc/runtime.h"

namespace qva {

namespace {

constexpr size_t kMaxHooks = 8;
std::array<Restore, kMaxHooks> hooks{};
size_t hook_count = 0;
int fatal_code = 0;

void undo_all() {
  while (hook_count > 0) hooks[--hook_count]();
}

}  // namespace

void hold(Restore undo) {
  const auto end = hooks.begin() + static_cast<std::ptrdiff_t>(hook_count);
  if (std::find(hooks.begin(), end, undo) != end) return;
  if (hook_count == kMaxHooks) std::abort();  // more hooks than the game has
  hooks[hook_count++] = undo;
}

void release(Restore undo) {
  const auto end = hooks.begin() + static_cast<std::ptrdiff_t>(hook_count);
  const auto it = std::find(hooks.begin(), end, undo);
  if (it == end) return;
  std::copy(it + 1, end, it);
  --hook_count;
}

void end_program(int code) {
  undo_all();
  end_process(code);
}

void fatal(const char* message) {
  const int err = errno;  // the undoing must not change the error reported
  undo_all();
  errno = err;
  pc::perror(message);
  end_process(fatal_code);
}

void set_fatal_code(int code) { fatal_code = code; }

}  // namespace qva
