// Stage 1's map layers, in two builds, and the demo of the title.
#include <vector>

#include "stage1_parts.h"

namespace datagen::stage1 {

namespace {

constexpr int kColumns = 300;        // back-tile columns; the arena is the last screen
constexpr int kScriptColumns = 301;  // script columns (eight records each); the boss is the last
constexpr int kAhead = 21;           // back columns already on screen at the start

Bytes layer(const Bytes& data) {
  Bytes file = {static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size() & 0xFF)};
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

// What stands in a stretch of the back layer.
struct Stretch {
  int from, to;  // back columns
  bool ceiling, hedges, ledge, hill;
};

// The first build: open hills, then a cave with a ceiling, hedge rows and a
// ledge, hills again, and a plain arena. The second: a long cave.
std::vector<Stretch> stretches(int build) {
  if (build == 0) {
    return {{30, 60, false, true, false, false},
            {70, 140, true, false, false, false},
            {150, 170, false, false, true, false},
            {180, 200, false, false, false, true},
            {205, 250, true, true, false, false}};
  }
  return {
      {10, 120, true, false, false, false}, {125, 160, false, true, true, false}, {165, 260, true, false, false, true}};
}

const Stretch* stretch_at(const std::vector<Stretch>& all, int c) {
  for (const Stretch& s : all) {
    if (c >= s.from && c < s.to) return &s;
  }
  return nullptr;
}

}  // namespace

Bytes back_layer(int build) {
  const std::vector<Stretch> all = stretches(build);
  Bytes data;
  for (int c = 0; c < kColumns; ++c) {
    uint8_t col[9] = {};
    col[0] = static_cast<uint8_t>(kGroundFirst + c % kGroundCount);
    const Stretch* s = stretch_at(all, c);
    if (s && s->ceiling) col[8] = static_cast<uint8_t>(kCeilingFirst + c % kCeilingCount);
    if (s && s->hedges && c % 6 < 2) col[1] = static_cast<uint8_t>(kHedgeFirst + c % kHedgeCount);
    if (s && s->ledge && c % 10 < 6) col[4] = static_cast<uint8_t>(kLedgeFirst + c % kLedgeCount);
    if (s && s->hill && c % 8 == 0) col[1] = static_cast<uint8_t>(kRockFirst + c % kRockCount);
    if (!s || (!s->ceiling && !s->hedges)) {
      if (col[1] == 0 && c % 3 != 0) col[1] = static_cast<uint8_t>(kBackFirst + c % kBackCount);  // far hills
    }
    data.insert(data.end(), col, col + 9);
  }
  return layer(data);
}

// Stars in the upper sky, clouds lower, a moon now and then; some records
// empty.
Bytes scenery_layer(int build) {
  Bytes data;
  for (int i = 0; i < 900; ++i) {
    if (i % 9 == 4) {
      data.insert(data.end(), {255, 0, 0, 1});
      continue;
    }
    const auto band = static_cast<uint8_t>(1 + i % 3);
    uint8_t sprite = static_cast<uint8_t>(i % 7);                                            // a star
    if (band == 2 && i % 4 == 1) sprite = static_cast<uint8_t>(7 + (i + build) % 8);         // a cloud
    if (band == 3 && i % 37 == 2) sprite = static_cast<uint8_t>(15 + (i / 37 + build) % 6);  // a moon
    const auto y = static_cast<uint8_t>(band == 1   ? (i * 29) % 90 + 2
                                        : band == 2 ? (i * 17) % 60 + 20
                                                    : (i * 11) % 50 + 4);
    data.insert(data.end(), {y, sprite, 1, band});
  }
  return layer(data);
}

namespace {

struct Record {
  uint8_t entry, coord, kind;
};

class Script {
 public:
  Script() : data_(static_cast<size_t>(kScriptColumns) * 24, 0) {}
  void put(int column, int slot, Record r) {
    const size_t at = static_cast<size_t>(column) * 24 + static_cast<size_t>(slot) * 3;
    data_[at] = r.entry;
    data_[at + 1] = r.coord;
    data_[at + 2] = r.kind;
  }
  const Bytes& bytes() const { return data_; }

 private:
  Bytes data_;
};

// Entries: 1 top, 2 right, 3 bottom, 4 left.
constexpr uint8_t kTop = 1, kRight = 2, kBottom = 3, kLeft = 4;

}  // namespace

// Waves of every kind that has a mover, restart markers, a quiet stretch and
// the boss last. Ground pieces stand on the floor (its top at 128) or hang
// from the ceiling (its underside at 16) of the back columns they enter with.
Bytes enemy_layer(int build) {
  Script s;
  const std::vector<Stretch> all = stretches(build);
  const auto ceiling_at = [&](int column) {
    const Stretch* st = stretch_at(all, column + kAhead);
    const Stretch* st2 = stretch_at(all, column + kAhead + 2);
    return st && st->ceiling && st2 && st2->ceiling;
  };
  for (int c = 0; c < 260; c += 40) s.put(c, 7, {0, 0, 30});  // restart markers
  // The first waves are the lighter kinds; the beam carriers, gunships,
  // spreaders and the rest join after a minute or so.
  constexpr int kLight[10] = {1, 2, 3, 4, 6, 8, 9, 12, 14, 15};
  int wave = 0;
  for (int c = 12; c < 255; c += 5, ++wave) {
    const int w = c < 110 ? kLight[(wave + build) % 10] : (wave + 3 * build) % 16;
    switch (w) {
      case 0: s.put(c, 0, {kRight, static_cast<uint8_t>(40 + (c * 7) % 60), 0}); break;  // gunship
      case 1:
        for (int k = 0; k < 3; ++k) s.put(c, k, {kRight, static_cast<uint8_t>(30 + 30 * k), 1});  // chasers
        break;
      case 2:
        for (int k = 0; k < 3; ++k) s.put(c + k, 0, {kRight, static_cast<uint8_t>(20 + 10 * k), 2});  // swoopers
        break;
      case 3: s.put(c, 0, {kRight, static_cast<uint8_t>(60 + (c % 3) * 10), 3}); break;  // a rock
      case 4: s.put(c, 0, {kRight, 120, 9}); break;                                      // ground turret
      case 5: s.put(c, 0, {kRight, 121, 11}); break;                                     // twin gun
      case 6: s.put(c, 0, {kRight, 120, 12}); break;                                     // drifter mine on the floor
      case 7: s.put(c, 0, {kRight, 70, 14}); break;                                      // beam carrier
      case 8: s.put(c, 0, {static_cast<uint8_t>(c % 8 == 0 ? kLeft : kRight), 50, 15}); break;  // item carrier
      case 9:
        s.put(c, 0, {kLeft, 90, 16});  // divers
        s.put(c, 1, {kLeft, 110, 16});
        break;
      case 10: s.put(c, 0, {kRight, 30, 17}); break;   // upper spreader
      case 11: s.put(c, 0, {kRight, 110, 18}); break;  // lower spreader
      case 12: s.put(c, 0, {kRight, 72, 23}); break;   // dodger
      case 13: s.put(c, 0, {kRight, 60, 24}); break;   // transformer
      case 14: s.put(c, 0, {kRight, 112, 25}); break;  // crawler on the floor
      default:
        s.put(c, 0, {kRight, 40, 7});  // drifting fragments
        s.put(c, 1, {kTop, 200, 8});
        s.put(c, 2, {kBottom, 240, 4});
        break;
    }
  }
  for (int c = 20; c < 250; c += 10) {
    if (ceiling_at(c)) s.put(c, 3, {kRight, 24, 10});  // ceiling turrets under the caves' roofs
  }
  s.put(kScriptColumns - 1, 0, {kTop, 250, 20});  // the boss, after a quiet stretch
  return layer(s.bytes());
}

// A key plan played back as recorded frames: Alt held most of the time, up
// and down sweeps, a weapon latch each way and two commands with Ctrl held.
Bytes demo() {
  constexpr int kFrames = 936;  // about 45 s
  Bytes out;
  for (int f = 0; f < kFrames; ++f) {
    uint8_t frame[16] = {};
    const int phase = f % 120;
    const int c0 = f < 500 ? 300 : 700;  // two energy commands
    const bool command = f >= c0 && f < c0 + 40;
    if (!command) {
      frame[0] = phase < 20 ? 1 : 0;                       // Up
      frame[1] = phase >= 60 && phase < 80 ? 1 : 0;        // Down
      frame[3] = f % 240 < 20 ? 1 : 0;                     // Right
      frame[2] = f % 240 >= 120 && f % 240 < 140 ? 1 : 0;  // Left
      frame[4] = f % 200 < 170 ? 1 : 0;                    // Alt
    }
    if (command) {
      frame[5] = 1;  // Ctrl, then Up, Down, Down latched one after another
      if (f == c0 + 10) frame[8] = 1;
      if (f == c0 + 13) frame[9] = 1;
      if (f == c0 + 16) frame[9] = 1;
    }
    if (f == 300) frame[14] = 1;  // PgUp latched
    if (f == 450) frame[15] = 1;  // PgDn latched
    out.insert(out.end(), frame, frame + 16);
  }
  return out;
}

}  // namespace datagen::stage1
