// Helpers of the sound library's tests.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "pc/farheap.h"
#include "pc/machine.h"
#include "sound/file_image.h"

namespace soundtest {

// A file's image in far memory, as the loaders make it, followed by bytes that
// must never be read as the file's.
inline sound::FileImage* image_of(const std::string& bytes, const std::string& after = "") {
  auto* image = static_cast<sound::FileImage*>(
      pc::farmalloc(static_cast<uint32_t>(sizeof(sound::FileImage) + bytes.size() + after.size())));
  image->size = static_cast<uint32_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), image->bytes());
  std::copy(after.begin(), after.end(), image->bytes() + bytes.size());
  return image;
}

// Everything the program sent to the MIDI line since the stream was last read.
inline std::vector<uint8_t> midi_sent(pc::Machine& m) {
  std::vector<uint8_t> out;
  pc::MidiByte b;
  while (m.streams.midi.pop(&b)) out.push_back(b.value);
  return out;
}

}  // namespace soundtest
