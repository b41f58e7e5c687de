// Tables of the player's weapons.
#pragma once
#include <cstdint>

inline constexpr int kBeamFrames = 38;
inline constexpr int kBeamSegments = 7;
// Psycho-beam segment k at beam counter c: its sprite entry and x offset.
uint8_t PSADR(int c, int k);
uint8_t PSX(int c, int k);

// The first free player-shot slot in first..last, or -1.
int16_t FreeShotSlot(int first, int last);

class PlayerShotDefine;
class PlayerDefine;
class EnemyDefine;
// The arms of form 2: one for each enemy in state 1 that `lockable` passes (the
// last slot first) within the arm limit, else two untargeted ones.
void SendArms(PlayerDefine& p, bool (*lockable)(const EnemyDefine&));
// The form-2 laser's head leaves the ship for the enemy in slot `target`.
void StartLaser(PlayerDefine& p, int16_t target);
// The shot's sprite, width and height from a PlayerShotTable entry.
void ShowShot(PlayerShotDefine& s, int entry);
// A new shot in state 1; what the spawner does not set starts at 0.
PlayerShotDefine& LaunchShot(int slot, int16_t kind, int x, int y, int16_t speed, int sprite, int16_t power);
