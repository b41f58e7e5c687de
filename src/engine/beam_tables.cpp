#include "engine/weapons.h"

namespace {

struct Row {
  uint8_t sprite[kBeamSegments];
  uint8_t x[kBeamSegments];
};

constexpr Row kPlain13{{13, 13, 13, 13, 13, 13, 13}, {0, 0, 0, 0, 0, 0, 0}};
constexpr Row kPlain14{{14, 14, 14, 14, 14, 14, 14}, {0, 0, 0, 0, 0, 0, 0}};
constexpr Row kGrow15{{15, 15, 15, 15, 15, 15, 15}, {10, 10, 10, 10, 10, 10, 10}};
constexpr Row kGrow23{{23, 23, 23, 23, 23, 23, 23}, {10, 10, 10, 10, 10, 10, 10}};
constexpr Row kGrow24{{24, 24, 24, 24, 24, 24, 24}, {10, 10, 10, 10, 10, 10, 10}};
constexpr Row kReach1{{25, 27, 27, 27, 27, 27, 27}, {20, 60, 60, 60, 60, 60, 60}};
constexpr Row kReach2{{25, 26, 27, 27, 27, 27, 27}, {20, 66, 106, 106, 106, 106, 106}};
constexpr Row kReach3{{25, 26, 26, 27, 27, 27, 27}, {20, 66, 112, 152, 152, 152, 152}};
constexpr Row kReach4{{25, 26, 26, 26, 27, 27, 27}, {20, 66, 112, 158, 198, 198, 198}};
constexpr Row kReach5{{25, 26, 26, 26, 26, 26, 26}, {20, 66, 112, 158, 204, 244, 244}};
constexpr uint8_t kFull[kBeamSegments] = {20, 66, 112, 158, 204, 250, 255};
constexpr Row kFullPlain{{25, 26, 26, 26, 26, 26, 26}, {20, 66, 112, 158, 204, 250, 255}};

constexpr Row kRows[kBeamFrames] = {
    kPlain13, kPlain14, kPlain13, kPlain14, kPlain13, kPlain14, kPlain13, kPlain14, kPlain13, kPlain14,
    kGrow15, kGrow23, kGrow24, kReach1, kReach2, kReach3, kReach4, kReach5,
    {{44, 40, 41, 42, 43, 40, 41}, {20, 66, 112, 158, 204, 250, 250}},
    kFullPlain,
    {{45, 43, 40, 41, 42, 43, 40}, {kFull[0], kFull[1], kFull[2], kFull[3], kFull[4], kFull[5], kFull[6]}},
    kFullPlain,
    {{44, 42, 43, 40, 41, 42, 43}, {kFull[0], kFull[1], kFull[2], kFull[3], kFull[4], kFull[5], kFull[6]}},
    kFullPlain,
    {{45, 41, 42, 43, 40, 41, 42}, {kFull[0], kFull[1], kFull[2], kFull[3], kFull[4], kFull[5], kFull[6]}},
    kFullPlain,
    {{44, 40, 41, 42, 43, 40, 41}, {kFull[0], kFull[1], kFull[2], kFull[3], kFull[4], kFull[5], kFull[6]}},
    {{25, 26, 26, 26, 26, 26, 26}, {20, 66, 112, 158, 204, 250, 250}},
    {{45, 43, 40, 41, 42, 27, 27}, {20, 66, 112, 158, 204, 244, 244}},
    kReach4, kReach3, kReach2, kReach1, kGrow24, kGrow23, kGrow15, kPlain14, kPlain13,
};

}  // namespace

uint8_t PSADR(int c, int k) { return kRows[c].sprite[k]; }
uint8_t PSX(int c, int k) { return kRows[c].x[k]; }
