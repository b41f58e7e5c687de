// The snake formations: the leader flies its pattern, every member follows
// the one before it 22 calls behind, and the leader's death takes the members
// still following it.
#include "engine/score.h"
#include "stage3/enemies.h"

namespace {

struct Step {
  float x, y;
};
constexpr Step kSteps[9] = {{0, 0},       {0, -1},  {0.7071f, -0.7071f}, {1, 0},   {0.7071f, 0.7071f},
                            {0, 1},       {-0.7071f, 0.7071f}, {-1, 0}, {-0.7071f, -0.7071f}};

constexpr int kPatternLength = 40;
constexpr uint8_t kPatterns[4][kPatternLength] = {
    {7, 7, 7, 7, 8, 1, 2, 3, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 1, 1, 1, 1, 1, 1},
    {7, 7, 7, 7, 6, 5, 4, 3, 3, 2, 1, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 8, 7, 6, 5, 5, 5, 5, 5, 5, 5, 5},
    {3, 3, 3, 3, 2, 1, 8, 7, 7, 6, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1},
    {3, 3, 3, 3, 4, 5, 6, 7, 7, 8, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5},
};
constexpr int kLeaderFirst = 0, kMemberFirst = 84, kTailFirst = 95;
constexpr int kLast = 7;

// The listed slot of member k, when it still belongs to this formation.
EnemyDefine* member(const EnemyDefine& e, int k) {
  const uint8_t slot = e.formation[k];
  if (slot == kNoMember || slot >= kEnemyCount) return nullptr;
  EnemyDefine& m = Enemy[slot];
  if (m.state == 0 || m.kind != 0 || m.formation[kFormationNumber] != e.formation[kFormationNumber]) return nullptr;
  return &m;
}

// The leader's death takes the members that still follow it, in order.
void take_members(EnemyDefine& leader) {
  for (int k = 1; k <= kLast; ++k) {
    EnemyDefine* m = member(leader, k);
    if (!m || m->state != 1) return;
    m->state = 4;
    m->w1 = m->w2 = m->w3 = m->w4 = 0;
    AddScore(m->score);
  }
}

}  // namespace

void EnemyDefine::MoveStage1_1() {
  const int index = formation[kMemberIndex];
  if (state == 4) {
    ScrollWithGround(*this);
    if (index == 0 && w4 == 0) {
      w4 = 1;
      take_members(*this);
    }
    Explose1();
    return;
  }
  if (index == 0) {
    // Past its pattern's end the leader holds the last direction.
    const int at = w3 / 24 < kPatternLength ? w3 / 24 : kPatternLength - 1;
    w2 = kPatterns[w5 & 3][at];
    if (w3 < 24 * kPatternLength) ++w3;
  }
  if (index != kLast) {
    if (EnemyDefine* next = member(*this, index + 1)) next->w2 = formation[kHistory + kHistoryLength - 1];
  }
  for (int j = kHistoryLength - 1; j > 0; --j) formation[kHistory + j] = formation[kHistory + j - 1];
  const int dir = w2 >= 0 && w2 <= 8 ? w2 : 0;
  formation[kHistory] = static_cast<uint8_t>(dir);
  fx += kSteps[dir].x;
  fy += kSteps[dir].y;
  x = I16(static_cast<int>(fx));
  y = I16(static_cast<int>(fy));
  if (index == 0) {
    if (dir != 0) Show(*this, kLeaderFirst + dir - 1);
  } else if (index == kLast) {
    if (dir != 0) Show(*this, kTailFirst + dir);
  } else {
    constexpr int kCycle[4] = {0, 1, 2, 1};
    Show(*this, kMemberFirst + kCycle[w3 / 15]);
    w3 = I16((w3 + 1) % 60);
  }
  if (x < -40 || x > 360 || y < -height || y > height + 144) state = 0;
}
