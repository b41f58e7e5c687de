// Runs one of stage 5's drawing passes over a fixed scene and prints what the
// play area shows, or runs the stage set-up and prints what it left:
//   object_pass pass   - PutBG then SpriteETC; "colour pixels" per colour shown
//   object_pass ships <ship's energy> <second ship's old energy> <flash counter>
//                      - SpriteETC over the two ships
//   object_pass fixed  - PutBackGround
//   object_pass flash  - SpriteEnemy twice over an enemy hit since its last draw
//   object_pass tiles  - PutBG over four frames from rbcount -1 and from 0
//   object_pass setup  - InitStage1; the tiles it placed, the layers' read
//                        positions, and which sprite entries got which record
// Scene sprites are solid rectangles, one colour each.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/object_pass.h"
#include "engine/world.h"
#include "qvaclass/ems.h"
#include "qvaclass/packedmode.h"
#include "stage5/layers.h"
#include "stage5/setup.h"

PACKEDMODE GR;
EMSLIBRARY EMM;

namespace {

uint8_t* block(uint8_t colour, int width, int rows) {
  static std::vector<std::vector<uint8_t>> kept;
  std::vector<uint8_t> d;
  for (int r = 0; r < rows; ++r) {
    d.push_back(0);
    d.push_back(static_cast<uint8_t>(width));
    d.insert(d.end(), static_cast<size_t>(width), colour);
    d.push_back(0xFF);
  }
  kept.push_back(d);
  return kept.back().data();
}

template <class T>
void give(T& o, uint8_t colour, int width, int x, int y) {
  o.sprite = block(colour, width, 3);
  o.width = static_cast<int16_t>(width);
  o.height = 3;
  o.x = static_cast<int16_t>(x);
  o.y = static_cast<int16_t>(y);
}

template <class Set>
void give_entry(Set& set, int entry, uint8_t colour, int width) {
  set.sprite[entry] = block(colour, width, 3);
  set.width[entry] = static_cast<int16_t>(width);
  set.height[entry] = 3;
}

// The next slot of a pool, given a kind, a state and a sprite.
template <class T, size_t N>
T& next(T (&pool)[N], int& used, int16_t kind, int16_t state, uint8_t colour, int width, int x, int y) {
  T& o = pool[used++];
  o.kind = kind;
  o.state = state;
  give(o, colour, width, x, y);
  return o;
}

void laser(int k, int16_t life, uint8_t colour, int width, int x, int y) {
  PlayerShot2Table.life[k] = life;
  PlayerShot2Table.x[k] = static_cast<int16_t>(x);
  PlayerShot2Table.y[k] = static_cast<int16_t>(y);
  give_entry(PlayerShot2Table, k, colour, width);
}

const uint8_t* play() { return GR.backBuffer + PACKEDMODE::kLayout.origin; }

void print_colours() {
  int count[256] = {};
  for (int row = 0; row < 144; ++row) {
    for (int col = -40; col < 360; ++col) ++count[play()[row * 400 + col]];
  }
  for (int c = 0; c < 256; ++c) {
    if (c != PACKEDMODE::kEmpty && count[c] != 0) std::printf("%d %d\n", c, count[c]);
  }
}

// Each entry that holds a sprite, by the width its record gave.
template <class Set>
void print_widths(const char* name, const Set& set) {
  for (int entry = 0; entry < static_cast<int>(sizeof set.width / sizeof set.width[0]); ++entry) {
    if (set.width[entry] != 0) std::printf("%s %d %d\n", name, entry, set.width[entry]);
  }
}

void clear_play() {
  for (int row = 0; row < 144; ++row) std::memset(GR.backBuffer + PACKEDMODE::kLayout.origin - 40 + row * 400, PACKEDMODE::kEmpty, 400);
}

// Objects stacked at (160, 80) and at (160, 100), each later layer narrower
// than the one before, so each shows a strip of 2 columns on either side while
// the order holds; the filtered-out objects and the odd cases each on a spot of
// their own.
void pass() {
  Player.state = 0;
  int enemies = 0, shots = 0, player_shots = 0;
  auto enemy = [&](int16_t kind, int16_t state, uint8_t colour, int width, int x, int y) -> EnemyDefine& {
    return next(Enemy, enemies, kind, state, colour, width, x, y);
  };
  auto enemy_shot = [&](int16_t kind, int16_t state, uint8_t colour, int width, int x, int y) {
    next(EnemyShot, shots, kind, state, colour, width, x, y);
  };
  auto player_shot = [&](int16_t kind, int16_t state, uint8_t colour, int width, int x, int y) {
    next(PlayerShot, player_shots, kind, state, colour, width, x, y);
  };
  enemy(1, 2, 160, 20, 160, 80);
  enemy_shot(7, 1, 161, 16, 160, 80);
  enemy_shot(3, 3, 162, 12, 160, 80);
  player_shot(1, 1, 163, 8, 160, 80);
  laser(0, 1, 164, 4, 160, 80);
  give(Item[0], 165, 24, 160, 100);
  Item[0].state = 1;
  enemy_shot(3, 2, 166, 20, 160, 100);
  // Not drawn.
  enemy(2, 1, 170, 4, 20, 20);
  enemy_shot(12, 1, 171, 4, 40, 20);
  enemy_shot(3, 0, 172, 4, 60, 20);
  player_shot(11, 2, 173, 4, 80, 20);
  player_shot(1, 1, 174, 4, 320, 20);  // its sprite would still fall on the buffer
  player_shot(1, 0, 175, 4, 100, 20);
  laser(1, 0, 176, 4, 120, 20);
  // Drawn: x 319 is still inside, and state 2 of any kind but 11.
  player_shot(2, 1, 177, 4, 319, 40);
  player_shot(2, 2, 178, 4, 200, 40);
  // A hit spark over an enemy, none over a free slot.
  give_entry(PlayerShotTable, 19, 180, 2);
  enemy(2, 3, 181, 4, 200, 120).hittimer = 1;
  enemy(2, 0, 182, 4, 250, 120).hittimer = 1;
  // Fixed star 1 (sprite 4 at 120, 50) around a dying enemy: on sky only.
  give_entry(StarTable, 4, 185, 8);
  enemy(1, 2, 186, 4, 120, 50);
  // A star of the star layer over an item: on sky only.
  Star[0].state = 1;
  give(Star[0], 187, 8, 60, 120);
  give(Item[1], 188, 4, 60, 120);
  Item[1].state = 1;
  // A star around a back tile, the scenery drawn first in the frame.
  Star[1].state = 1;
  give(Star[1], 189, 8, 100, 120);
  give(BackTile[0], 192, 4, 100, 120);
  BackTile[0].active = 1;
  // Hit since their last draw: kind 13 is drawn again without the flash.
  EnemyDefine& k13 = enemy(13, 2, 190, 4, 280, 60);
  k13.hitpoint = 5;
  EnemyDefine& k1 = enemy(1, 2, 191, 4, 280, 80);
  k1.hitpoint = 5;
  PutBG();
  SpriteETC();
  print_colours();
}

// The fixed stars, one pixel each in the colour 220 + sprite number; prints
// "colour x y" per pixel, row by row.
void fixed_stars() {
  for (int entry = 0; entry < 5; ++entry) {
    StarTable.sprite[entry] = block(static_cast<uint8_t>(220 + entry), 1, 1);
    StarTable.width[entry] = 1;
    StarTable.height[entry] = 2;
  }
  PutBackGround();
  for (int row = 0; row < 144; ++row) {
    for (int col = 0; col < 320; ++col) {
      const uint8_t c = play()[row * 400 + col];
      if (c != PACKEDMODE::kEmpty) std::printf("%d %d %d\n", c, col, row);
    }
  }
}

// The two ships stacked at (300, 130), the second one wider, under an exploding
// enemy shot; the ship's muzzle flash falls at (319, 121).
void ships(int16_t energy, int16_t second_old_energy, int16_t flash_counter) {
  give(Player, 200, 8, 300, 130);
  Player.energy = energy;
  Player.flash = flash_counter;
  Player.muzzle = 1;
  give(SecondPlayer, 201, 12, 300, 130);
  SecondPlayer.state = 1;
  SecondPlayer.oldenergy = second_old_energy;
  give(EnemyShot[0], 203, 4, 300, 130);
  EnemyShot[0].state = 2;
  give_entry(PlayerShotTable, 19, 204, 2);
  SpriteETC();
  print_colours();
}

void flash() {
  EnemyDefine& e = Enemy[0];
  e.kind = 1;
  e.state = 1;
  e.hitpoint = 3;
  give(e, 160, 4, 100, 50);
  for (int frame = 0; frame < 2; ++frame) {
    clear_play();
    SpriteEnemy();
    std::printf("frame %d\n", frame);
    print_colours();
  }
}

void tiles() {
  give(BackTile[0], 160, 4, 100, 50);
  BackTile[0].active = 1;
  give(BackTile[1], 161, 4, 120, 50);
  for (int16_t start : {-1, 0}) {
    rbcount = start;
    for (int frame = 0; frame < 4; ++frame) {
      clear_play();
      PutBG();
      std::printf("rbcount %d frame %d drawn %d inactive drawn %d now %d\n", start, frame,
                  play()[50 * 400 + 100] == 160 ? 1 : 0, play()[50 * 400 + 120] == 161 ? 1 : 0, rbcount);
    }
  }
}

// Every star starts taken, so that the set-up's freeing shows.
void setup() {
  for (BackDefine& s : Star) s.state = 1;
  InitStage1();
  for (const BackTileDefine& t : BackTile) {
    if (t.active != 0) std::printf("tile %d %d %d\n", t.x, t.y, t.tile);
  }
  int stars = 0;
  for (const BackDefine& s : Star) stars += s.state != 0;
  std::printf("back_scrollx %d speed %d scrollx %d scrollx2 %d stars %d\n", static_cast<int>(back_scrollx),
              ScrollSpeed, static_cast<int>(scrollx), static_cast<int>(scrollx2), stars);
  print_widths("explosion", Explosion);
  print_widths("sprite", SpriteTable);
  print_widths("star", StarTable);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  int16_t handle = 0;
  GR.backBuffer = MapBackBuffer(EMM, &handle);
  GR.Init();
  const char* what = argv[1];
  if (std::strcmp(what, "pass") == 0) pass();
  else if (std::strcmp(what, "ships") == 0 && argc == 5) {
    ships(static_cast<int16_t>(std::atoi(argv[2])), static_cast<int16_t>(std::atoi(argv[3])),
          static_cast<int16_t>(std::atoi(argv[4])));
  } else if (std::strcmp(what, "fixed") == 0) fixed_stars();
  else if (std::strcmp(what, "flash") == 0) flash();
  else if (std::strcmp(what, "tiles") == 0) tiles();
  else if (std::strcmp(what, "setup") == 0) setup();
  else return 1;
  EMM.FreeHandle(static_cast<uint16_t>(handle));
  return 0;
}
