/*
 * Builds the stage world that the targets step. fresh_stage resets the globals and points the
 * filled tables at one shared sprite, load_layers then reads the maps into the pointers it nulled,
 * and run_stage advances frames over both.
 */
#include "stage_world.h"

#include "engine/effects.h"
#include "engine/stage.h"
#include "engine/world.h"
#include "stage5/fresh_world.h"
#include "stage5/layers.h"

// The program's effect, boss-music and form-icon calls do nothing here.
void PlayEffect(Effect, int16_t) {}
void StartBossMusic() {}
void DrawFormIcon() {}

namespace fuzz {

namespace {

// Two rows of four pixels, each ended by its row-end byte.
uint8_t sprite[] = {0, 4, 160, 161, 162, 163, 0xFF, 0, 4, 164, 165, 166, 167, 0xFF};
uint8_t buffer[64000];

template <int N>
void fill(SpriteSet<N>& table, int16_t w, int16_t h) {
  // The pixels stay two rows of four, whatever w and h say.
  for (int i = 0; i < N; ++i) {
    table.sprite[i] = sprite;
    table.width[i] = w;
    table.height[i] = h;
  }
}

}  // namespace

void fresh_stage() {
  test::fresh_world(buffer);
  // load_layers passes these pointers to the readers, so a previous input's values would otherwise
  // reach them.
  mapstar = mapback = mapenemy = nullptr;
  datasize = back_datasize = enemy_datasize = 0;
  fill(SpriteTable, 20, 10);
  fill(Explosion, 16, 16);
  fill(StarTable, 4, 4);
  fill(BackTable, 16, 16);
  fill(EnemyShotTable, 6, 6);
  Player.Init();
}

void load_layers(const char* star, const char* back, const char* enemy) {
  mapstar = OpenMapStage1_1(star, mapstar);
  mapback = OpenMapStage1_2(back, mapback);
  if (enemy) mapenemy = OpenMapStage1_3(enemy, mapenemy);
}

void run_stage(int frames) {
  for (int i = 0; i < frames; ++i) {
    RestoreBack();
    Stage2();
  }
}

}  // namespace fuzz
