/*
 * Moves a fixed set of stars towards a viewer at the origin and projects them by dividing by
 * depth. InitStars3D has to run first, as it seeds the generator, places the stars and sets the
 * turn counter. Each step then erases a star at its stored position before computing the next one.
 */
#include "screens/stars3d.h"

#include <cmath>

#include "pc/runtime.h"
#include "stage5/enemy_math.h"

StarField Stars;

namespace {

constexpr int16_t kTurnSteps = 100;
constexpr double kNear = 0.03;

// random(41) gives 0 to 40, so the angle runs from -0.02 to 0.02.
double turn_step() { return random(41) / 1000.0 - 0.02; }

// The projection, converted only when it lies on the picture.
void project(Star3D& s) {
  // With x and y 0.5 and z 1 the star lands at (240, 50). Callers keep z at kNear or more, so the
  // division never meets zero.
  const float px = Stars.centreX * s.x / s.z + Stars.centreX;
  const float py = Stars.centreY - Stars.centreY * s.y / s.z;
  s.shown = px >= 0 && px < Stars.width && py >= 0 && py < Stars.height;
  if (!s.shown) return;
  s.sx = static_cast<int16_t>(px);
  s.sy = static_cast<int16_t>(py);
}

// A new star: its draws are the same whether it lands on the picture or not.
void born(Star3D& s) {
  s.x = static_cast<float>(random(2000) / 1000.0 - 1);
  s.y = static_cast<float>(random(2000) / 1000.0 - 1);
  s.z = static_cast<float>(random(1000) / 1000.0 + 0.1);
  project(s);
  // Colours 208 to 222 lie in the range PutStarPixel may overwrite, so a star can be erased again.
  s.colour = static_cast<int16_t>(208 + random(15));
}

void put(screens::compact::GraphicLibrary& gr, const Star3D& s, uint8_t colour) {
  if (s.shown) gr.PutStarPixel(s.sx, s.sy, colour);
}

}  // namespace

void Randomize() { pc::randomize(); }

void InitStars3D() {
  Stars.width = 320;
  Stars.height = 200;
  Stars.centreX = 160;
  Stars.centreY = 100;
  Stars.speed = 0.03;
  Stars.yaw = Stars.pitch = Stars.nextYaw = Stars.nextPitch = 0;
  Randomize();
  for (Star3D& s : Stars.star) born(s);
  // The first step therefore loads the next angles at once; they are still 0, so the first 100
  // steps fly straight.
  Stars.count = 1;
}

void MoveStars3D(screens::compact::GraphicLibrary& gr) {
  if (--Stars.count == 0) {
    Stars.count = kTurnSteps;
    Stars.yaw = Stars.nextYaw;
    Stars.pitch = Stars.nextPitch;
    Stars.nextYaw = turn_step();
    Stars.nextPitch = turn_step();
  }
  const double ca = std::cos(Stars.yaw), sa = std::sin(Stars.yaw);
  const double cb = std::cos(Stars.pitch), sb = std::sin(Stars.pitch);
  for (Star3D& s : Stars.star) {
    put(gr, s, 0);
    s.z = static_cast<float>(s.z - Stars.speed);
    // Held in a local because the next line still needs the old x; y is handled the same way
    // below.
    const float x = static_cast<float>(s.x * ca - s.z * sa);
    s.z = static_cast<float>(s.x * sa + s.z * ca);
    s.x = x;
    const float y = static_cast<float>(s.y * cb - s.z * sb);
    s.z = static_cast<float>(s.y * sb + s.z * cb);
    s.y = y;
    if (s.z < kNear) born(s);
    else {
      project(s);
      if (!s.shown) born(s);
    }
    put(gr, s, static_cast<uint8_t>(s.colour));
  }
}
