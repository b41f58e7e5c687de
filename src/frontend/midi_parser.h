// The MIDI line's bytes to whole messages: running status, system exclusive, and
// real-time bytes that may come between the bytes of another message.
#pragma once
#include <cstdint>
#include <vector>

namespace frontend {

struct MidiMessage {
  uint8_t status = 0;  // 80h..FFh; F0h: sysex holds the bytes between F0h and F7h
  uint8_t data[2] = {0, 0};
  std::vector<uint8_t> sysex;
  bool operator==(const MidiMessage&) const = default;
};

class MidiParser {
 public:
  // Takes one byte; the messages it completes (at most two) go to out.
  void feed(uint8_t byte, std::vector<MidiMessage>* out);

 private:
  uint8_t status_ = 0;  // of the message being read, or running; 0: none
  uint8_t data_[2] = {0, 0};
  int count_ = 0;
  bool in_sysex_ = false;
  std::vector<uint8_t> sysex_;
};

}  // namespace frontend
