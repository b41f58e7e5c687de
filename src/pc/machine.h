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
inline constexpr uint32_t kMachineVersion = 4;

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
  uint8_t sb_irq;           // the Sound Blaster's IRQ line
  uint16_t sb_base;         // the Sound Blaster's base port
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
  uint16_t cursor_shape;  // start line in the high byte, end line in the low; 2020h hides it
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

// ---- Sound streams ------------------------------------------------------------
// What the running program sends to the sound hardware, for the front end to play.
// Each stream is a single-producer single-consumer ring of fixed-size records: the
// running program (only one runs at a time) writes at head, the front end reads at
// tail; both count records modulo 2^32 and a record lives at index count % N. A
// record is complete before head moves past it (release store; read head with an
// acquire load). When the ring is full the record is dropped and counted; the
// program never waits for the front end. All times are PIT clocks of the time base.
template <typename Record, uint32_t N>
struct SoundRing {
  static_assert((N & (N - 1)) == 0, "the ring size is a power of two");
  static constexpr uint32_t kSize = N;
  std::atomic<uint32_t> head;     // records written
  std::atomic<uint32_t> tail;     // records read
  std::atomic<uint32_t> dropped;  // records lost to a full ring
  uint32_t reserved;
  Record records[N];

  bool push(const Record& r) {
    const uint32_t h = head.load(std::memory_order_relaxed);
    if (h - tail.load(std::memory_order_acquire) >= N) {
      dropped.fetch_add(1, std::memory_order_relaxed);
      return false;
    }
    records[h % N] = r;
    head.store(h + 1, std::memory_order_release);
    return true;
  }
  bool pop(Record* out) {
    const uint32_t t = tail.load(std::memory_order_relaxed);
    if (t == head.load(std::memory_order_acquire)) return false;
    *out = records[t % N];
    tail.store(t + 1, std::memory_order_release);
    return true;
  }
};

// A write to the FM chip's register file (ports 388h/389h); 16 bytes.
struct FmWrite {
  uint64_t time;
  uint16_t reg;  // 00h..FFh
  uint8_t value;
  uint8_t reserved[5];
};

// A byte sent to the MPU-401 in UART mode (port 330h); 16 bytes.
struct MidiByte {
  uint64_t time;
  uint8_t value;
  uint8_t reserved[7];
};

// The Sound Blaster's output. kPcmSamples: samples start playing at time, one each
// 1000000 / (256 - time_constant) microseconds (rate_hz is that rate rounded),
// unsigned 8-bit mono; a DMA block longer than kPcmChunk comes as several records
// whose times follow on. kPcmHalt: output stops at time; samples of earlier records
// not yet played by then are never played. kPcmSpeaker: the speaker is switched
// on (value 1) or off (value 0) at time. 2064 bytes.
inline constexpr uint32_t kPcmChunk = 2048;
inline constexpr uint16_t kPcmSamples = 0;
inline constexpr uint16_t kPcmHalt = 1;
inline constexpr uint16_t kPcmSpeaker = 2;
struct PcmRecord {
  uint64_t time;
  uint16_t kind;
  uint16_t count;  // samples in use (kPcmSamples)
  uint8_t time_constant;
  uint8_t value;   // kPcmSpeaker: 1 on, 0 off
  uint16_t rate_hz;
  uint8_t samples[kPcmChunk];
};

// A write to the Sound Blaster Pro mixer (index at base+4, value at base+5); 16 bytes.
struct MixerWrite {
  uint64_t time;
  uint8_t reg;
  uint8_t value;
  uint8_t reserved[6];
};

// A command the CD-ROM drive carries out; 32 bytes. kCdPlay: audio plays from
// sector start (HSG, counted from 00:00:00 like the table of contents) for length
// sectors (75 a second); track is the track holding start and offset the sectors
// from that track's start. kCdPause: audio stops where it is (a resume would go on
// from there); kCdStop: audio stops. The tracks' files are named by the disc
// description in the disc folder (Settings::cd_dir).
inline constexpr uint8_t kCdPlay = 1;
inline constexpr uint8_t kCdPause = 2;
inline constexpr uint8_t kCdStop = 3;
struct CdCommand {
  uint64_t time;
  uint8_t op;
  uint8_t track;
  uint8_t reserved[2];
  uint32_t start;
  uint32_t length;
  uint32_t offset;
  uint8_t reserved2[8];
};

static_assert(sizeof(FmWrite) == 16 && sizeof(MidiByte) == 16 && sizeof(MixerWrite) == 16);
static_assert(sizeof(PcmRecord) == 2064 && sizeof(CdCommand) == 32);

struct SoundStreams {
  SoundRing<FmWrite, 32768> fm;       // 512 KB
  SoundRing<MidiByte, 32768> midi;    // 512 KB, about 10 s at the MIDI line's full rate
  SoundRing<PcmRecord, 64> pcm;       // 128 KB of samples, 11 s at 11 kHz
  SoundRing<MixerWrite, 1024> mixer;
  SoundRing<CdCommand, 256> cd;
};

// Sound hardware state that outlives one program (a front end that starts late
// reads the mixer's registers here).
struct SoundState {
  uint8_t mixer_ready;  // the mixer's registers hold their power-on values
  uint8_t mixer[256];   // Sound Blaster Pro mixer registers
  uint8_t mpu_uart;     // the MPU-401 is in UART mode
};

// The CD-ROM drive's audio play.
inline constexpr uint8_t kCdIdle = 0;
inline constexpr uint8_t kCdPlaying = 1;
inline constexpr uint8_t kCdPaused = 2;
struct CdState {
  uint8_t status;     // kCdIdle, kCdPlaying or kCdPaused
  uint32_t start;     // sector where the last play began
  uint32_t length;    // sectors of the last play
  uint64_t began;     // time the play began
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
  std::atomic<uint32_t> frame_seq;  // futex word: bumped at a finished picture, or to end the chain
  std::atomic<uint32_t> quit_requested;
  std::atomic<uint32_t> limit_hit;
  int32_t root_pid;
  int32_t frontend_pid;

  uint32_t snap_count;
  Snap snaps[kMaxSnaps];

  SoundState sound;
  CdState cd;
  SoundStreams streams;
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
