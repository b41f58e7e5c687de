#include "pc/ems.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/context.h"

namespace pc {

namespace {
constexpr uint16_t kUnmap = 0xFFFF;
constexpr uint8_t kVersion = 0x40;  // 4.0
}  // namespace

Ems::~Ems() {
  if (fd_ >= 0) close(fd_);
}

void Ems::init(const Settings& settings) {
  if (!settings.ems_present) return;
  total_ = static_cast<uint32_t>(std::clamp(settings.ems_pages, 0, kMaxEmsPages));
  fd_ = memfd_create("vorlask-ems", MFD_CLOEXEC);
  if (fd_ < 0 || ftruncate(fd_, static_cast<off_t>(total_) * kEmsPageSize) != 0) {
    perror("vorlask: expanded memory");
    exit(70);
  }
  page_used_.assign(total_, false);
  // A manager that refuses every allocation has no handle to give.
  handles_.resize(settings.ems_alloc_fails ? 1 : kEmsHandles);
  memcpy(MK_FP(kEmsSegment, kEmsNameOffset), kEmsName, 8);
  Cpu& cpu = ctx().cpu;
  cpu.place(kEmsSegment, kEmsEntry, int67);
  cpu.set_vector(0x67, far_isr(kEmsSegment, kEmsEntry));
}

void Ems::int67(REGS& r, SREGS&) {
  Ems& e = ctx().ems;
  switch (r.h.ah) {
    case 0x40:  // status
      r.h.ah = kEmsOk;
      break;
    case 0x41:  // page frame segment
      r.x.bx = kPageFrameSegment;
      r.h.ah = kEmsOk;
      break;
    case 0x42:  // page counts
      r.x.bx = e.free_pages();
      r.x.dx = static_cast<uint16_t>(e.total_);
      r.h.ah = kEmsOk;
      break;
    case 0x43:
      r.h.ah = e.allocate(r.x.bx, &r.x.dx);
      break;
    case 0x44:
      r.h.ah = e.map(r.h.al, r.x.bx, r.x.dx);
      break;
    case 0x45:
      r.h.ah = e.release(r.x.dx);
      break;
    case 0x46:
      r.h.al = kVersion;
      r.h.ah = kEmsOk;
      break;
    default:
      r.h.ah = kEmsUndefinedFunction;
      break;
  }
}

uint16_t Ems::free_pages() const {
  return static_cast<uint16_t>(std::count(page_used_.begin(), page_used_.end(), false));
}

bool Ems::valid(uint16_t handle) const {
  return handle != 0 && handle < handles_.size() && handles_[handle].has_value();
}

uint8_t Ems::allocate(uint16_t count, uint16_t* handle) {
  if (count == 0) return kEmsZeroPages;
  if (count > total_) return kEmsMoreThanTotal;
  if (count > free_pages()) return kEmsMoreThanFree;
  uint16_t h = 1;
  while (h < handles_.size() && handles_[h]) ++h;
  if (h >= handles_.size()) return kEmsNoHandles;
  std::vector<uint32_t> pages;
  for (uint32_t p = 0; pages.size() < count; ++p) {
    if (page_used_[p]) continue;
    page_used_[p] = true;
    pages.push_back(p);
  }
  handles_[h] = std::move(pages);
  *handle = h;
  return kEmsOk;
}

uint8_t Ems::map(uint8_t physical, uint16_t logical, uint16_t handle) {
  if (!valid(handle)) return kEmsInvalidHandle;
  if (physical >= kPhysicalPages) return kEmsIllegalPhysicalPage;
  if (logical == kUnmap) {
    show(physical, std::nullopt);
    return kEmsOk;
  }
  const std::vector<uint32_t>& pages = *handles_[handle];
  if (logical >= pages.size()) return kEmsLogicalPageRange;
  show(physical, pages[logical]);
  return kEmsOk;
}

uint8_t Ems::release(uint16_t handle) {
  if (!valid(handle)) return kEmsInvalidHandle;
  for (const uint32_t p : *handles_[handle]) {
    page_used_[p] = false;
    // The frame no longer shows pages that are nobody's.
    for (int k = 0; k < kPhysicalPages; ++k)
      if (frame_[k] == p) show(k, std::nullopt);
  }
  handles_[handle].reset();
  return kEmsOk;
}

void Ems::show(int physical, std::optional<uint32_t> store_page) {
  const uint32_t at = (static_cast<uint32_t>(kPageFrameSegment) << 4) + physical * kEmsPageSize;
  Memory& memory = ctx().memory;
  if (store_page) {
    memory.map(at, fd_, static_cast<size_t>(*store_page) * kEmsPageSize, kEmsPageSize);
  } else {
    memory.map(at, -1, 0, kEmsPageSize);
  }
  frame_[physical] = store_page;
}

}  // namespace pc
