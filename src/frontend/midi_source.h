// The MIDI line's music: its bytes, each at its time, played by FluidSynth with a
// General MIDI soundfont of the system's.
#pragma once
#include <fluidsynth.h>

#include <string>
#include <vector>

#include "midi_parser.h"
#include "sound_block.h"

namespace frontend {

class MidiSource {
 public:
  explicit MidiSource(pc::SoundRing<pc::MidiByte, 32768>* ring);
  ~MidiSource();
  MidiSource(const MidiSource&) = delete;
  MidiSource& operator=(const MidiSource&) = delete;

  // Loads the first soundfont found; false with the reason (the line then stays
  // silent, its bytes taken and dropped).
  bool open(std::string* error);
  void render(const Block& b, float* out);

 private:
  void send(const MidiMessage& m);
  void generate(float* out, uint32_t frames);

  StreamReader<pc::MidiByte, 32768> bytes_;
  MidiParser parser_;
  std::vector<MidiMessage> messages_;
  std::vector<float> left_, right_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  uint32_t quiet_ = 0;  // frames rendered with no voice sounding and no message
};

}  // namespace frontend
