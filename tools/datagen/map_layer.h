// A map layer file: the data's 16-bit big-endian length, then the data.
#pragma once

#include "folder.h"

namespace datagen {

inline Bytes map_layer(const Bytes& data) {
  Bytes file = {static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size() & 0xFF)};
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

}  // namespace datagen
