// The speakers: every sound stream of the machine mixed at 48 kHz, about 20 ms
// behind the machine's clock, on SDL's audio device.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "cd_source.h"
#include "fm_source.h"
#include "midi_source.h"
#include "pcm_source.h"
#include "sound_block.h"

namespace frontend {

// Mixes the machine's streams into blocks of output.
class SoundMix {
 public:
  explicit SoundMix(pc::Machine* m);
  // false with the reason when MIDI stays silent; the rest plays regardless.
  bool open_midi(std::string* error) { return midi_.open(error); }
  // How far behind the machine's clock the sound plays.
  void set_latency(uint64_t clocks) { clock_.set_latency(clocks); }
  // The next block of frames, as 16-bit stereo.
  void fill(int16_t* out, uint32_t frames);

 private:
  pc::Machine* m_;
  SoundClock clock_;
  FmSource fm_;
  MidiSource midi_;
  PcmSource pcm_;
  CdSource cd_;
  std::vector<float> mix_;
};

class Speakers {
 public:
  explicit Speakers(pc::Machine* m) : mix_(m) {}
  ~Speakers();
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  // Opens the audio device; false with the reason (the game then runs silent).
  // midi_error receives why MIDI alone stays silent, if it does.
  bool open(std::string* error, std::string* midi_error);

 private:
  static void callback(void* self, uint8_t* stream, int len);
  SoundMix mix_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace frontend
