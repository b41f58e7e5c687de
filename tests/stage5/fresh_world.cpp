#include "fresh_world.h"

#include <cstring>

#include "engine/world.h"
#include "qvaclass/keyboard.h"

namespace test {

namespace {

template <class T, int N>
void clear_pool(T (&pool)[N]) {
  for (T& o : pool) o = T{};
}

}  // namespace

void fresh_world(uint8_t (&play_buffer)[64000]) {
  clear_pool(Enemy);
  clear_pool(PlayerShot);
  clear_pool(EnemyShot);
  clear_pool(Star);
  clear_pool(Item);
  clear_pool(BackTile);
  Player = PlayerDefine{};
  SecondPlayer = SecondPlayerDefine{};
  std::memset(play_buffer, 112, sizeof play_buffer);
  PlayBuffer = play_buffer;
  std::memset(_KS, 0, sizeof _KS);
  std::memset(_KE, 0, sizeof _KE);
  PlayerShot2Table = PlayerShot2TableDefine{};
  SCORE = 0;
  MESSAGE = MESSAGECOUNT = 0;
  BossEnergy = BossEnergyMax = 100;
  clear = GameOverCount = 0;
  voiceon = musicon = 0;
  ScrollSpeed = ScrollSpeedNew = 2;
  scrollx = scrollx2 = scrollstop = 0;
  back_scrollx = back_scrollx2 = back_scrollstop = 0;
  enemy_scrollx = enemy_scrollx2 = enemy_scrollstop = 0;
}

}  // namespace test
