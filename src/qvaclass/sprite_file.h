// Reading sprite records and palette files. A file that is missing or ends
// before what is read ends the program with a report naming the file.
#pragma once
#include <cstdint>
#include <cstdio>

namespace qva {

FILE* open_data(const char* name);

// The next record of f (read as name): its row data in a new far block, its
// width and height bytes. No memory for the block ends the program with
// "Out of Memory!!!".
uint8_t* read_record(FILE* f, const char* name, int16_t& width, int16_t& height);

// The first 768 bytes of a palette file.
void read_palette(const char* name, uint8_t rgb[768]);
// The 768 bytes of a palette file into DAC entries 0..255.
void load_palette(const char* name);

}  // namespace qva
