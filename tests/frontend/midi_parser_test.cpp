#include "midi_parser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using frontend::MidiMessage;

MidiMessage msg(uint8_t status, uint8_t a = 0, uint8_t b = 0) {
  MidiMessage m;
  m.status = status;
  m.data[0] = a;
  m.data[1] = b;
  return m;
}

MidiMessage sysex(std::vector<uint8_t> bytes) {
  MidiMessage m;
  m.status = 0xF0;
  m.sysex = std::move(bytes);
  return m;
}

TEST(MidiParser, MakesWholeMessagesOfTheLinesBytes) {
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<MidiMessage> messages;
  } cases[] = {
      {"note on", {0x90, 0x3C, 0x64}, {msg(0x90, 0x3C, 0x64)}},
      {"running status", {0x91, 0x3C, 0x64, 0x3E, 0x00}, {msg(0x91, 0x3C, 0x64), msg(0x91, 0x3E, 0)}},
      {"one data byte", {0xC2, 0x05, 0x07}, {msg(0xC2, 0x05), msg(0xC2, 0x07)}},
      {"real-time between bytes", {0x90, 0xF8, 0x3C, 0x64}, {msg(0xF8), msg(0x90, 0x3C, 0x64)}},
      {"exclusive", {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, {sysex({0x7E, 0x7F, 0x09, 0x01})}},
      {"exclusive ended by a status",
       {0xF0, 0x41, 0x10, 0x90, 0x3C, 0x64},
       {sysex({0x41, 0x10}), msg(0x90, 0x3C, 0x64)}},
      {"data with no status", {0x3C, 0x64}, {}},
      {"system common ends running status", {0x90, 0x3C, 0x64, 0xF6, 0x3C, 0x64}, {msg(0x90, 0x3C, 0x64), msg(0xF6)}},
      {"song position", {0xF2, 0x01, 0x02}, {msg(0xF2, 0x01, 0x02)}},
      {"an end with no start", {0xF7, 0x80, 0x3C, 0x40}, {msg(0x80, 0x3C, 0x40)}},
  };
  for (const auto& c : cases) {
    frontend::MidiParser p;
    std::vector<MidiMessage> got;
    for (uint8_t b : c.bytes) p.feed(b, &got);
    EXPECT_EQ(got, c.messages) << c.what;
  }
}

}  // namespace
