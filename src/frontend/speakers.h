// The speakers: every sound stream of the machine mixed at 48 kHz, about 43 ms
// behind the machine's clock, on SDL's audio device.
#pragma once
#include <SDL2/SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cd_source.h"
#include "fm_source.h"
#include "midi_source.h"
#include "pcm_source.h"
#include "sound_block.h"

namespace frontend {

// Mixes the machine's streams into blocks of output. The soundfont is loaded
// in the background, and only once the machine's MIDI line is in use (its
// first byte, or the MPU-401 put in UART mode); the line's bytes wait in their
// stream meanwhile and play from the moment the synthesiser is ready.
class SoundMix {
 public:
  enum class Midi { kUnused, kLoading, kReady, kSilent };

  explicit SoundMix(pc::Machine* m);
  ~SoundMix();
  SoundMix(const SoundMix&) = delete;
  SoundMix& operator=(const SoundMix&) = delete;

  // How far behind the machine's clock the sound plays.
  void set_latency(uint64_t clocks) { clock_.set_latency(clocks); }
  // The next block of frames, as 16-bit stereo.
  void fill(int16_t* out, uint32_t frames);

  Midi midi() const { return midi_state_.load(std::memory_order_acquire); }
  // Until a load begun has ended.
  void wait_for_midi();

 private:
  bool midi_wanted() const;

  pc::Machine* m_;
  SoundClock clock_;
  FmSource fm_;
  MidiSource midi_;
  PcmSource pcm_;
  CdSource cd_;
  std::vector<float> mix_;
  std::atomic<Midi> midi_state_{Midi::kUnused};
  std::thread loader_;
};

class Speakers {
 public:
  explicit Speakers(pc::Machine* m) : mix_(m) {}
  ~Speakers();
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  // Opens the audio device; false with the reason (the game then runs silent).
  bool open(std::string* error);

 private:
  static void callback(void* self, uint8_t* stream, int len);
  SoundMix mix_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace frontend
