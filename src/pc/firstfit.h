// First-fit allocation of runs of units (paragraphs, kilobytes) in a range. The
// bookkeeping lives here, outside the memory it hands out.
#pragma once
#include <cstdint>
#include <map>
#include <optional>

namespace pc {

class FirstFit {
 public:
  // Hands out units in [first, end).
  FirstFit(uint32_t first, uint32_t end) : first_(first), end_(end) {}

  // The first unit of a new run of count units, at the lowest place that holds
  // it, or nothing (also for count 0: an empty run has no place of its own).
  std::optional<uint32_t> allocate(uint32_t count);
  // Gives back the run that starts at first; false when no run starts there.
  bool release(uint32_t first);
  uint32_t largest_free() const;
  uint32_t total_free() const;

 private:
  // Calls gap(start, length) for each free stretch from unit from on (no run
  // may cross it), lowest first; stops when it returns true.
  template <typename Fn>
  void each_gap(uint32_t from, Fn gap) const;

  uint32_t first_, end_;
  std::map<uint32_t, uint32_t> used_;  // first unit -> units
  // Every unit below it is in use, and no run crosses it: a search for room
  // starts here (the game allocates hundreds of blocks one after another).
  uint32_t full_below_ = first_;
};

}  // namespace pc
