// The tracing beam's sixteen directions and its turn toward the ship.
#include <cmath>

#include "stage6/shots.h"

namespace {

struct Unit {
  float s[17], c[17];  // sin and -cos of 22.5·(d - 1) degrees; entry 0 is no motion
  Unit() : s{}, c{} {
    for (int d = 1; d <= 16; ++d) {
      const double a = 22.5 * (d - 1) * 3.14159265358979323846 / 180.0;
      // Rounded to five places, so that the axes hold exact zeros and a ship
      // straight ahead makes no turn.
      s[d] = static_cast<float>(std::round(std::sin(a) * 1e5) / 1e5);
      c[d] = static_cast<float>(std::round(-std::cos(a) * 1e5) / 1e5);
    }
  }
};

const Unit& unit() {
  static const Unit u;
  return u;
}

int clamp_direction(int d) { return d >= 0 && d <= 16 ? d : 0; }

}  // namespace

float DirectionX(int d) { return unit().s[clamp_direction(d)]; }
float DirectionY(int d) { return unit().c[clamp_direction(d)]; }

int16_t TurnTowardPlayer(int16_t x, int16_t y, int16_t d) {
  const int k = clamp_direction(d);
  const float s = unit().s[k], c = unit().c[k];
  const float a = static_cast<float>(Player.y - y) * s, b = static_cast<float>(Player.x - x) * c;
  if (a < b) return static_cast<int16_t>(d <= 1 ? 16 : d - 1);
  if (a > b) return static_cast<int16_t>(d >= 16 ? 1 : d + 1);
  return d;
}
