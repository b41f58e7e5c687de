// The far heap: conventional memory below A000:0000 handed out in paragraphs, so
// that every block has a real-mode address (DMA can reach it).
#pragma once
#include <cstdint>

namespace pc {

// A block of size bytes (more than 64 KB is fine), or nullptr when conventional
// memory cannot hold it.
void* farmalloc(uint32_t size);
void* farcalloc(uint32_t count, uint32_t size);
void farfree(void* block);
// Bytes of the largest block that farmalloc could still hand out.
uint32_t farcoreleft();

}  // namespace pc
