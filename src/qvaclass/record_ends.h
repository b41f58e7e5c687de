// Where the row data of every record a loader has read ends, so that drawing
// stops at a record's end whatever its rows say.
#pragma once
#include <cstdint>

namespace qva {

// Notes the row data of a record just read: size bytes from data.
void note_record(const uint8_t* data, uint32_t size);
// The end of the loaded record whose row data holds data, or nullptr for data
// that no loader read (drawn as its rows say).
const uint8_t* record_end(const uint8_t* data);

}  // namespace qva
