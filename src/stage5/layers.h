// The three map layers of a stage: a 16-bit big-endian length, then the data.
#pragma once
#include <cstdint>
#include <cstdio>

extern uint8_t* mapstar;
extern uint8_t* mapback;
extern uint8_t* mapenemy;
extern int32_t datasize, back_datasize, enemy_datasize;

// The SpriteTable row of each kind; every stage gives its own.
extern const uint8_t PatternAddressNumber[];

// No layer is longer than its 16-bit length can say.
inline constexpr int32_t kLongestLayer = 65535;

uint8_t* OpenMapStage1_1(const char* name, uint8_t* old);
uint8_t* OpenMapStage1_2(const char* name, uint8_t* old);
uint8_t* OpenMapStage1_3(const char* name, uint8_t* old);

enum class LayerId { kStar, kBack, kEnemy };
// Reads a layer from an open stream into a new block and its length global, and
// brings the layer's read position within it; a file that ends before its
// length or its data do gives nothing (errno set). No memory for the block ends
// the program with "Insufficient Memory!!!".
uint8_t* ReadLayer(LayerId id, FILE* f);

// A byte of a layer; outside the layer it reads as 255, which no record uses.
inline uint8_t LayerByte(const uint8_t* map, int32_t size, int32_t at) {
  return at >= 0 && at < size ? map[at] : 255;
}
