// Snapshots of the screen at virtual times, for pcrun's --snap: taken by whichever
// program of the chain is running when the time comes, kept in the machine.
#pragma once
#include <cstdint>

#include "pc/timebase.h"

namespace pc {

struct Machine;
struct Snap;

class Snapshots : public Timed {
 public:
  void init(Machine* m) { m_ = m; }
  uint64_t next_event() const override;
  void fire(uint64_t now) override;

 private:
  Machine* m_ = nullptr;
};

// Copies what the screen shows now into a snapshot.
void take_snapshot(const Machine& m, Snap& snap);

}  // namespace pc
