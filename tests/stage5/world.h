// A fresh machine and a fresh set of the stage program's globals for each test, with sprite tables
// of known sizes and recorders of the effects and boss music started.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/effects.h"
#include "engine/world.h"
#include "support/machine_fixture.h"

namespace test {

struct PlayedEffect {
  Effect effect;
  int16_t x;
};
extern std::vector<PlayedEffect> played;
extern int boss_music_starts;
extern int form_icons;

class World : public MachineTest {
 protected:
  void SetUp() override;
  // The globals as a program starts with them (for each case of a table).
  static void reset();
  // Gives every entry of a table a sprite of that size (and a distinct pointer).
  template <int N>
  static void fill(SpriteSet<N>& table, int16_t w, int16_t h) {
    for (int i = 0; i < N; ++i) {
      table.sprite[i] = &sprite_bytes[i % 256];
      table.width[i] = w;
      table.height[i] = h;
    }
  }
  static uint8_t sprite_bytes[256];
  // The play buffer, all sky; paint play-area pixels into it.
  static uint8_t buffer[64000];
  static void paint(int x, int y, uint8_t colour);
  static void paint_rect(int x, int y, int w, int h, uint8_t colour);
  // One frame of the ship with these keys held (and pressed this frame).
  static void press(uint8_t key);
  static void hold(uint8_t key, bool down = true);
  // Sets the three layers from byte lists.
  static void set_enemy_layer(const std::vector<uint8_t>& bytes);
  static void set_back_layer(const std::vector<uint8_t>& bytes);
  static void set_star_layer(const std::vector<uint8_t>& bytes);
};

}  // namespace test
