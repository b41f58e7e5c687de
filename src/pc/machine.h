// "The machine": the hardware that outlives one program of a chain, kept in one
// shared-memory segment that the first program (or pcrun) creates and every child
// inherits. Only one program of a chain runs at a time; the front end only reads
// the screen and writes the key ring.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace pc {

inline constexpr uint32_t kMachineMagic = 0x564f524b;  // "VORK"
inline constexpr uint32_t kMachineVersion = 1;

// One key transition. flags: kKeyExtended (E0 prefix), kKeyRelease (break code).
struct KeyEvent {
  uint64_t time;  // PIT clocks; 0 = as soon as possible
  uint8_t code;   // set-1 make code, 01h..7Fh
  uint8_t flags;
};
inline constexpr uint8_t kKeyExtended = 1;
inline constexpr uint8_t kKeyRelease = 2;

struct Settings {
  uint8_t virtual_time;     // 1: time moves only by waits and port accesses
  uint8_t headless;         // 1: no front end
  uint8_t sound_card;       // 0: no Sound Blaster answers
  uint8_t ems_present;      // 0: no expanded-memory manager
  uint8_t ems_alloc_fails;  // 1: the manager answers but refuses every allocation
  int32_t ems_pages;        // 16 KB pages the manager offers
  int64_t start_unix_time;  // time of day at clock 0 in virtual time (seconds since 1970)
  uint64_t limit_clocks;    // virtual time limit; 0 = none
  char drive_c[512];        // folder that c:\ names
  char cd_dir[512];         // virtual disc folder; empty = no drive
  char capture_dir[512];    // --capture folder; empty = no capture
};

inline constexpr int kMaxScriptKeys = 8192;
inline constexpr int kKeyRingSize = 256;  // power of two
inline constexpr int kKbcQueueSize = 64;  // power of two

struct KeyboardState {
  // The key script of pcrun, in time order; next is the first not yet pressed.
  uint32_t script_count;
  uint32_t script_next;
  KeyEvent script[kMaxScriptKeys];
  // Keys from the front end: it writes head, the machine reads tail.
  std::atomic<uint32_t> ring_head;
  std::atomic<uint32_t> ring_tail;
  KeyEvent ring[kKeyRingSize];
  // The keyboard itself: bytes waiting to be sent to the controller, the byte in
  // the controller's output buffer, and the key that repeats while held.
  uint8_t queue[kKbcQueueSize];
  uint32_t queue_head, queue_tail;
  uint8_t output;
  uint8_t output_full;
  uint64_t next_byte_time;
  uint8_t repeat_code, repeat_flags;
  uint64_t repeat_time;  // kNever when no key repeats
  uint8_t held[256];     // extended keys at 80h + code
};

struct VgaState {
  uint8_t mode;  // BIOS video mode: 03h text, 13h 320x200x256
  uint8_t dac[768];
  uint8_t write_index, read_index, component, read_component;
  uint8_t cursor_row, cursor_col;
  std::atomic<uint32_t> dac_seq;  // bumped on every DAC or mode change
};

inline constexpr int kMaxSnaps = 16;
struct Snap {
  uint64_t time;
  char path[512];
  uint8_t taken;
  uint8_t mode;
  uint8_t dac[768];
  uint8_t vram[64000];
  uint8_t text[4000];
};

struct Machine {
  alignas(4096) uint8_t vram[65536];  // A000:0000
  alignas(4096) uint8_t text[32768];  // B800:0000
  alignas(4096) uint32_t magic;
  uint32_t version;
  Settings settings;

  // Time base. Virtual time lives here so that a child goes on from its parent's time.
  uint64_t virtual_now;
  int64_t real_epoch_ns;  // CLOCK_MONOTONIC at clock 0

  VgaState vga;
  KeyboardState keyboard;

  // Chain control.
  std::atomic<uint32_t> wake_seq;  // futex word: bumped when a key arrives or the chain must end
  std::atomic<uint32_t> quit_requested;
  std::atomic<uint32_t> limit_hit;
  int32_t root_pid;
  int32_t frontend_pid;

  uint32_t snap_count;
  Snap snaps[kMaxSnaps];
};

static_assert(offsetof(Machine, vram) % 4096 == 0);
static_assert(offsetof(Machine, text) % 4096 == 0);

// Environment variable through which children find the machine (an inherited fd).
inline constexpr const char* kMachineEnv = "VORLASK_MACHINE_FD";

// Creates a new machine in a memory file and publishes it in the environment for
// children. Returns the machine, mapped; fd_out receives the file descriptor.
Machine* create_machine(const Settings& settings, int* fd_out);
// Maps the machine named by the environment, or returns nullptr when there is none.
Machine* attach_machine(int* fd_out);
void detach_machine(Machine* m);

// Wakes the program of the chain that waits on wake_seq.
void wake_machine(Machine* m);
// Puts a key into the key ring and wakes the running program; false when the ring
// is full (the key is not taken).
bool post_key(Machine* m, const KeyEvent& key);
// Asks every program of the chain to end.
void request_quit(Machine* m);

}  // namespace pc
