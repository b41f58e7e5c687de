#include "pc/xms.h"

#include <cstdio>
#include <cstring>

#include "pc/context.h"

namespace pc {

namespace {
constexpr uint16_t kVersion = 0x0200;  // 2.00
constexpr uint16_t kRevision = 0x0100;
constexpr uint32_t kKb = 1024;
constexpr uint8_t kMaxLocks = 0xFF;
}  // namespace

void Xms::init() {
  store_.reset(static_cast<uint8_t*>(std::calloc(kXmsKb, kKb)));
  if (!store_) {
    fprintf(stderr, "vorlask: no room for the extended memory\n");
    abort();
  }
  ctx().cpu.place(kXmsSegment, kXmsEntry, entry);
  ctx().multiplex.claim(kXmsMultiplexId, multiplex);
}

void Xms::multiplex(REGS& r, SREGS& s) {
  if (r.h.al == 0x00) {  // installation check
    r.h.al = 0x80;
  } else if (r.h.al == 0x10) {  // entry point
    s.es = kXmsSegment;
    r.x.bx = kXmsEntry;
  }
}

void Xms::entry(REGS& r, SREGS& s) { ctx().xms.call(r, s); }

void Xms::call(REGS& r, SREGS& s) {
  uint8_t error = 0;
  switch (r.h.ah) {
    case 0x00:
      r.x.ax = kVersion;
      r.x.bx = kRevision;
      r.x.dx = 0;  // no high memory area for programs
      return;
    case 0x08:
      r.x.ax = static_cast<uint16_t>(space_.largest_free());
      r.x.dx = static_cast<uint16_t>(space_.total_free());
      if (r.x.dx == 0) r.h.bl = kXmsNoMemory;
      return;
    case 0x09:
      error = allocate(r.x.dx, &r.x.dx);
      break;
    case 0x0A:
      error = release(r.x.dx);
      break;
    case 0x0B:
      error = move((static_cast<uint32_t>(s.ds) << 4) + r.x.si);
      break;
    case 0x0C: {
      uint32_t address = 0;
      error = lock(r.x.dx, &address);
      if (!error) {
        r.x.dx = static_cast<uint16_t>(address >> 16);
        r.x.bx = static_cast<uint16_t>(address);
      }
      break;
    }
    case 0x0D:
      error = unlock(r.x.dx);
      break;
    default:
      error = kXmsNotImplemented;
      break;
  }
  r.x.ax = error ? 0 : 1;
  if (error) r.h.bl = error;
}

Xms::Block* Xms::block(uint16_t handle) {
  if (handle == 0 || handle > kXmsHandles) return nullptr;
  Block& b = blocks_[handle - 1];
  return b.used ? &b : nullptr;
}

uint8_t Xms::allocate(uint16_t kb, uint16_t* handle) {
  int slot = 0;
  while (slot < kXmsHandles && blocks_[slot].used) ++slot;
  if (slot == kXmsHandles) return kXmsNoHandles;
  uint32_t first = 0;
  if (kb > 0) {
    const auto found = space_.allocate(kb);
    if (!found) return kXmsNoMemory;
    first = *found;
  }
  blocks_[slot] = Block{true, first, kb, 0};
  *handle = static_cast<uint16_t>(slot + 1);
  return 0;
}

uint8_t Xms::release(uint16_t handle) {
  Block* b = block(handle);
  if (!b) return kXmsInvalidHandle;
  if (b->locks) return kXmsLocked;
  if (b->kb > 0) space_.release(b->first_kb);
  *b = Block{};
  return 0;
}

uint8_t* Xms::place(uint16_t handle, uint32_t offset, uint32_t length, uint8_t bad_handle,
                    uint8_t bad_offset, uint8_t* error) {
  if (handle == 0) {  // conventional memory: offset is a segment:offset address
    const uint32_t at = ((offset >> 16) << 4) + (offset & 0xFFFF);
    if (static_cast<uint64_t>(at) + length > kMemorySize) {
      *error = kXmsInvalidLength;
      return nullptr;
    }
    return memory_base() + at;
  }
  const Block* b = block(handle);
  if (!b) {
    *error = bad_handle;
    return nullptr;
  }
  const uint64_t size = static_cast<uint64_t>(b->kb) * kKb;
  if (offset > size) {
    *error = bad_offset;
    return nullptr;
  }
  if (offset + static_cast<uint64_t>(length) > size) {
    *error = kXmsInvalidLength;
    return nullptr;
  }
  return store_.get() + static_cast<size_t>(b->first_kb) * kKb + offset;
}

uint8_t Xms::move(uint32_t structure) {
  const uint32_t length = peek32(structure);
  if (length % 2 != 0) return kXmsInvalidLength;
  uint8_t error = 0;
  const uint8_t* from = place(peek16(structure + 4), peek32(structure + 6), length,
                              kXmsInvalidSourceHandle, kXmsInvalidSourceOffset, &error);
  if (!from) return error;
  uint8_t* to = place(peek16(structure + 10), peek32(structure + 12), length,
                      kXmsInvalidDestHandle, kXmsInvalidDestOffset, &error);
  if (!to) return error;
  memmove(to, from, length);
  return 0;
}

uint8_t Xms::lock(uint16_t handle, uint32_t* address) {
  Block* b = block(handle);
  if (!b) return kXmsInvalidHandle;
  if (b->locks == kMaxLocks) return kXmsLockOverflow;
  ++b->locks;
  *address = kXmsLinear + b->first_kb * kKb;
  return 0;
}

uint8_t Xms::unlock(uint16_t handle) {
  Block* b = block(handle);
  if (!b) return kXmsInvalidHandle;
  if (!b->locks) return kXmsNotLocked;
  --b->locks;
  return 0;
}

}  // namespace pc
