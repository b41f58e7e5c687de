#include "world.h"

#include <cstdio>
#include <cstring>

#include "fresh_world.h"
#include "qvaclass/keyboard.h"
#include "stage5/layers.h"

namespace test {

std::vector<PlayedEffect> played;
int boss_music_starts = 0;
int form_icons = 0;
uint8_t World::sprite_bytes[256];
uint8_t World::buffer[64000];

void World::paint(int x, int y, uint8_t colour) { buffer[(y + 16) * 400 + x + 40] = colour; }
void World::paint_rect(int x, int y, int w, int h, uint8_t colour) {
  for (int r = y; r < y + h; ++r)
    for (int c = x; c < x + w; ++c) paint(c, r, colour);
}
void World::press(uint8_t key) {
  _KE[key] = 1;
}
void World::hold(uint8_t key, bool down) {
  _KS[key] = down ? 1 : 0;
  if (down) _KE[key] = 1;
}

namespace {

void load_layer(LayerId id, const std::vector<uint8_t>& bytes) {
  FILE* f = std::tmpfile();
  std::fputc(static_cast<int>(bytes.size() >> 8), f);
  std::fputc(static_cast<int>(bytes.size() & 0xFF), f);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  uint8_t* block = ReadLayer(id, f);
  std::fclose(f);
  if (id == LayerId::kStar) mapstar = block;
  if (id == LayerId::kBack) mapback = block;
  if (id == LayerId::kEnemy) mapenemy = block;
}

}  // namespace

void World::SetUp() {
  MachineTest::SetUp();
  reset();
}

void World::reset() {
  fresh_world(buffer);
  fill(SpriteTable, 20, 10);
  fill(Explosion, 16, 16);
  fill(StarTable, 4, 4);
  fill(BackTable, 16, 16);
  fill(PlayerShotTable, 8, 4);
  fill(EnemyShotTable, 6, 6);
  fill(PlayerTable, 32, 16);
  set_enemy_layer({});
  set_back_layer({});
  set_star_layer({});
  played.clear();
  boss_music_starts = 0;
  form_icons = 0;
}

void World::set_enemy_layer(const std::vector<uint8_t>& bytes) { load_layer(LayerId::kEnemy, bytes); }
void World::set_back_layer(const std::vector<uint8_t>& bytes) { load_layer(LayerId::kBack, bytes); }
void World::set_star_layer(const std::vector<uint8_t>& bytes) { load_layer(LayerId::kStar, bytes); }

}  // namespace test

// The program's effect, boss-music and form-icon calls, recorded.
void PlayEffect(Effect e, int16_t x) { test::played.push_back({e, x}); }
void StartBossMusic() { ++test::boss_music_starts; }
void DrawFormIcon() { ++test::form_icons; }
