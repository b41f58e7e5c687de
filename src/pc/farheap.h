// The far heap: conventional memory below A000:0000 handed out in paragraphs, so
// that every block has a real-mode address (DMA can reach it).
#pragma once
#include <cstdint>

namespace pc {

// The heap's first byte; below it lie the vector table and the BIOS and DOS data.
inline constexpr uint32_t kFarHeapStart = 0x1000;

// A block of size bytes (more than 64 KB is fine) at offset 0 of its segment, or
// nullptr when conventional memory cannot hold it or size is 0.
void* farmalloc(uint32_t size);
// A block of count * size bytes, cleared.
void* farcalloc(uint32_t count, uint32_t size);
// Gives back a block of farmalloc; nullptr is ignored.
void farfree(void* block);
// far_block_end (pc/far_block.h) when the block is not among those found lately.
const uint8_t* far_block_look_up(const void* p);
// Bytes of the largest block that farmalloc could still hand out.
uint32_t farcoreleft();

}  // namespace pc
