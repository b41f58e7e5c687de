// The high-score table's star field: 150 stars flying at the viewer through
// a slowly turning space, projected onto the 320x200 picture.
#pragma once
#include <cstdint>

#include "screens/graphic_library.h"

inline constexpr int kStars3D = 150;

struct Star3D {
  float x, y, z;
  int16_t sx, sy;  // where it is drawn, while shown
  int16_t colour;
  bool shown;      // its projection lies on the picture
};

struct StarField {
  Star3D star[kStars3D];
  int16_t width, height, centreX, centreY;
  double speed;
  double yaw, pitch, nextYaw, nextPitch;  // radians a step
  int16_t count;                          // steps left in this turn
};

extern StarField Stars;

// Seeds the generator from the time of day.
void Randomize();
void InitStars3D();
// One step: each star erased, moved, turned and drawn again; a star behind
// the viewer or off the picture is born anew.
void MoveStars3D(screens::compact::GraphicLibrary& gr);
