// The files every stage program loads: the ship and its shots, the second
// ship, the items, the explosions and the cockpit.
#include <string>

#include "datasets.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int16_t kShip = 16, kShot = 32, kItem = 48, kBlast = 176, kPanel = 2;

// The ship banked by b (-2 left .. +2 right): a hull with its nose raised or
// lowered.
Image ship(int w, int h, int bank, int16_t colour) {
  Image p(w, h);
  p.fill_rect(2, h / 4, w - 8, h / 2, colour);
  p.fill_rect(w - 8, h / 2 - 2 - bank, 7, 4, static_cast<int16_t>(colour + 6));
  p.fill_rect(0, h / 4 - 2 + bank, 6, h / 2 + 4 - 2 * bank, static_cast<int16_t>(colour + 3));
  p.fill_rect(w / 2 - 4, h / 4 - 3, 8, 3, static_cast<int16_t>(colour + 10));
  return p;
}

Bytes player1() {
  SpriteFile f;
  for (int b = -2; b <= 2; ++b) f.add(ship(32, 16, b, kShip));               // entries 0-4
  for (int r = 0; r < 6; ++r) f.add(ship(32, 10 + r % 3 * 2, 0, kShip + 1));  // the rolls
  for (int t = 0; t < 8; ++t) f.add(ship(32 - t / 2, 16 + t, 0, kShip));       // the transformation
  for (int b = 0; b < 4; ++b) f.add(ship(28, 22, b < 2 ? -1 - b : b - 1, kShip + 2));  // form 2
  return f.bytes();
}

// Player shots in file order: main shot, its explosion, missiles and lines
// and arms, psycho shots and beam, the field frames, the wave, the arm starts.
Bytes player2() {
  SpriteFile f;
  f.add(block(12, 4, kShot + 8));
  for (int i = 0; i < 3; ++i) f.add(ball(6 + 2 * i, 6 + 2 * i, kShot + 4));
  for (int i = 0; i < 33; ++i) {  // entries 46-78
    const int e = 46 + i;
    if (e <= 55) f.add(block(e == 47 ? 20 : 8, e == 47 ? 4 : 8, kShot + 2));       // arms
    else if (e <= 64) f.add(block(4, 4, static_cast<int16_t>(kShot + (e - 56))));  // laser lines
    else if (e <= 69) f.add(block(10, 4, kShot + 6));                               // missiles
    else if (e <= 77) f.add(ball(8 + (e - 70), 8 + (e - 70), kShot + 4));          // missile blasts
    else f.add(block(14, 6, kShot + 12));                                           // the big shot
  }
  for (int i = 0; i < 18; ++i) {  // entries 10-27
    const int e = 10 + i;
    if (e <= 12) f.add(ball(16, 8, kShot + 10));
    else if (e <= 15 || e >= 23) f.add(block(46, 10, kShot + 12));  // the beam
    else f.add(ball(6 + 2 * (e - 16), 6 + 2 * (e - 16), kShot + 4));   // blasts and sparks
  }
  for (int i = 0; i < 6; ++i) f.add(block(46, 12, kShot + 13));  // entries 40-45, the full beam
  for (int i = 0; i < 4; ++i) f.add(ball(24 + 4 * i, 32, kItem + 2));   // entries 30-33, the field
  for (int i = 0; i < 6; ++i) f.add(block(8 + 4 * i, 40, kShot + 14));  // entries 34-39, the wave
  for (int i = 0; i < 4; ++i) f.add(block(6, 6 + 2 * i, kShot + 2));   // entries 79-82
  return f.bytes();
}

Bytes player3() {
  SpriteFile f;
  for (int b = 0; b < 3; ++b) f.add(ship(16, 8, b == 1 ? -1 : b == 2 ? 1 : 0, kShip + 4));
  return f.bytes();
}

Bytes items() {
  SpriteFile f;
  const char* letters[5] = {"P", "E", "S", "A", "W"};
  for (const char* l : letters) f.add(words(l, 15, kItem + 4));
  return f.bytes();
}

Bytes explosions() {
  SpriteFile f;
  for (int i = 0; i < 14; ++i) f.add(ball(6 + 2 * (i % 10), 6 + 2 * (i % 10), static_cast<int16_t>(kBlast + i % 8)));
  // Two rows of four more, the slower explosions of stage 1's bigger ships.
  for (int i = 0; i < 5; ++i) f.add(ball(14 + 4 * i, 12 + 3 * i, static_cast<int16_t>(kBlast + 2 * i % 8)));
  return f.bytes();
}

// The cockpit: two halves of the panel, the bar columns, the form icons, the
// lamps and the gauge columns.
Bytes cockpit() {
  SpriteFile f;
  Image left(161, 55, kPanel);
  left.fill_rect(0, 0, 161, 1, kPanel + 3);
  left.fill_rect(54, 5, 24, 4, 1);   // part gauge wells
  left.fill_rect(54, 18, 24, 4, 1);
  left.fill_rect(54, 31, 24, 4, 1);
  left.fill_rect(105, 9, 56, 13, 1);  // the bars' wells
  left.fill_rect(100, 42, 61, 11, 1);
  Image right(159, 55, kPanel);
  right.fill_rect(0, 0, 159, 1, kPanel + 3);
  right.fill_rect(0, 9, 76, 13, 1);
  right.fill_rect(0, 42, 80, 11, 1);
  f.add(left);
  f.add(right);
  f.add(Image(1, 3, 9));   // energy bar, lit
  f.add(Image(1, 3, 1));
  f.add(Image(1, 3, 12));  // psycho bar, lit
  f.add(Image(1, 3, 1));
  f.add(ship(24, 12, 0, kShip));
  f.add(ship(24, 18, 0, kShip + 2));
  for (int lamp = 0; lamp < 3; ++lamp) {
    f.add(block(24, 6, 8));  // lit
    f.add(block(24, 6, 1));
  }
  f.add(Image(1, 4, 10));  // part gauge column, lit
  f.add(Image(1, 4, 1));
  f.add(Image(1, 4, 13));  // distance bar column, lit
  f.add(Image(1, 4, 1));
  return f.bytes();
}

Bytes messages() {
  SpriteFile f;
  const char* texts[10] = {"",           "MISSILE LOST", "ENGINE HIT", "GUN DAMAGED", "PARTS REPAIRED",
                           "ENERGY UP",  "PSYCHO UP",    "ARM UP",     "SHOT UP",     "NO ROOM"};
  f.add(Image(110, 9, 1));
  for (int i = 1; i < 10; ++i) f.add(words(texts[i], 15, 1));
  return f.bytes();
}

Bytes outbar() {
  SpriteFile f;
  for (int16_t colour : {11, 1}) {
    for (int i = 0; i < 3; ++i) f.add(block(16, 2, colour));
    for (int i = 0; i < 2; ++i) f.add(block(16, 8, colour));
  }
  return f.bytes();
}

}  // namespace

bool ship_files(const Folder& out) {
  bool ok = out.write("player1.qva", player1());
  ok = out.write("player2.qva", player2()) && ok;
  ok = out.write("player3.qva", player3()) && ok;
  ok = out.write("item.qva", items()) && ok;
  ok = out.write("explose.qva", explosions()) && ok;
  ok = out.write("cock.qva", cockpit()) && ok;
  ok = out.write("message.qva", messages()) && ok;
  return out.write("outbar.qva", outbar()) && ok;
}

}  // namespace datagen
