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

namespace datagen {

// An enemy script being made: columns of eight 3-byte records (entry side,
// coordinate along it, kind), all empty until put.
class ScriptLayer {
 public:
  struct Record {
    uint8_t side, coord, kind;
  };
  explicit ScriptLayer(int columns) : data_(static_cast<size_t>(columns) * 24, 0) {}
  void put(int column, int slot, Record r) {
    const size_t at = static_cast<size_t>(column) * 24 + static_cast<size_t>(slot) * 3;
    data_[at] = r.side;
    data_[at + 1] = r.coord;
    data_[at + 2] = r.kind;
  }
  const Bytes& bytes() const { return data_; }

 private:
  Bytes data_;
};

}  // namespace datagen
