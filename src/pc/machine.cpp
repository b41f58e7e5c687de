#include "pc/machine.h"

#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "pc/frame_mark.h"

namespace pc {

namespace {

Machine* map_fd(int fd) {
  void* p = mmap(nullptr, sizeof(Machine), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) return nullptr;
  return static_cast<Machine*>(p);
}

}  // namespace

Machine* create_machine(const Settings& settings, int* fd_out) {
  // No close-on-exec: every program of the chain and the front end inherit it.
  int fd = memfd_create("vorlask-machine", 0);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, sizeof(Machine)) != 0) {
    close(fd);
    return nullptr;
  }
  Machine* m = map_fd(fd);
  if (!m) {
    close(fd);
    return nullptr;
  }
  // The file starts zeroed, which is a valid state for every member.
  m->magic = kMachineMagic;
  m->version = kMachineVersion;
  m->settings = settings;
  m->root_pid = getpid();
  m->keyboard.repeat_time = UINT64_MAX;  // no key repeats
  setenv(kMachineEnv, std::to_string(fd).c_str(), 1);
  *fd_out = fd;
  return m;
}

Machine* attach_machine(int* fd_out) {
  const char* env = getenv(kMachineEnv);
  if (!env || !*env) return nullptr;
  char* end = nullptr;
  long fd = strtol(env, &end, 10);
  struct stat st{};
  if (*end != 0 || fd < 0 || fstat(static_cast<int>(fd), &st) != 0 ||
      static_cast<size_t>(st.st_size) != sizeof(Machine)) {
    fprintf(stderr, "vorlask: %s does not name a machine of this build\n", kMachineEnv);
    exit(70);
  }
  Machine* m = map_fd(static_cast<int>(fd));
  if (!m || m->magic != kMachineMagic || m->version != kMachineVersion) {
    fprintf(stderr, "vorlask: the inherited machine is not of this build\n");
    exit(70);
  }
  *fd_out = static_cast<int>(fd);
  return m;
}

void detach_machine(Machine* m) {
  if (m) munmap(m, sizeof(Machine));
}

void wake_machine(Machine* m) {
  m->wake_seq.fetch_add(1, std::memory_order_release);
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&m->wake_seq), FUTEX_WAKE, INT32_MAX, nullptr,
          nullptr, 0);
}

bool post_key(Machine* m, const KeyEvent& key) {
  KeyboardState& k = m->keyboard;
  const uint32_t head = k.ring_head.load(std::memory_order_relaxed);
  if (head - k.ring_tail.load(std::memory_order_acquire) >= kKeyRingSize) return false;
  k.ring[head % kKeyRingSize] = key;
  k.ring_head.store(head + 1, std::memory_order_release);
  wake_machine(m);
  return true;
}

void request_quit(Machine* m) {
  m->quit_requested.store(1, std::memory_order_release);
  wake_machine(m);
  mark_frame(m);  // the front end sleeps on frames: it sees the end at once
}

}  // namespace pc
