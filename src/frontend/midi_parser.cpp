#include "midi_parser.h"

#include <utility>

namespace frontend {

namespace {

// Data bytes of a message by its status.
int data_bytes(uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
      return 1;
    case 0xF0:
      return status == 0xF1 || status == 0xF3 ? 1 : status == 0xF2 ? 2 : 0;
    default:
      return 2;
  }
}

MidiMessage message(uint8_t status) {
  MidiMessage m;
  m.status = status;
  return m;
}

}  // namespace

void MidiParser::feed(uint8_t byte, std::vector<MidiMessage>* out) {
  if (byte >= 0xF8) {  // real-time: a message of its own, wherever it comes
    out->push_back(message(byte));
    return;
  }
  if (in_sysex_) {
    if (byte < 0x80) {
      sysex_.push_back(byte);
      return;
    }
    // F7h ends the exclusive message, and so does any other status.
    in_sysex_ = false;
    MidiMessage m = message(0xF0);
    m.sysex = std::move(sysex_);
    sysex_.clear();
    out->push_back(std::move(m));
    if (byte == 0xF7) return;
  }
  if (byte >= 0x80) {
    count_ = 0;
    status_ = byte;
    if (byte == 0xF0) {
      in_sysex_ = true;
      status_ = 0;
    } else if (byte == 0xF7) {
      status_ = 0;  // an end with no start is nothing
    } else if (byte > 0xF0 && data_bytes(byte) == 0) {
      out->push_back(message(byte));
      status_ = 0;
    }
    return;
  }
  if (!status_) return;  // a data byte with no status
  data_[count_++] = byte;
  if (count_ < data_bytes(status_)) return;
  MidiMessage m = message(status_);
  m.data[0] = data_[0];
  m.data[1] = data_[1];
  out->push_back(std::move(m));
  count_ = 0;
  if (status_ >= 0xF0) status_ = 0;  // system messages leave no running status
}

}  // namespace frontend
