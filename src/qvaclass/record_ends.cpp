#include "qvaclass/record_ends.h"

#include <map>

namespace qva {

namespace {

// First byte of a record's row data -> the byte after its last.
std::map<const uint8_t*, const uint8_t*>& records() {
  static std::map<const uint8_t*, const uint8_t*> by_start;
  return by_start;
}

}  // namespace

void note_record(const uint8_t* data, uint32_t size) { records()[data] = data + size; }

const uint8_t* record_end(const uint8_t* data) {
  auto it = records().upper_bound(data);
  if (it == records().begin()) return nullptr;
  --it;
  return data < it->second ? it->second : nullptr;
}

}  // namespace qva
