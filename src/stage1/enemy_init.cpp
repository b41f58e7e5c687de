// Start values of each enemy kind.
#include "engine/world.h"
#include "stage1/boss.h"
#include "stage5/enemy_math.h"

namespace {

void set(EnemyDefine& e, int16_t hp, int16_t score) {
  e.hitpoint = hp;
  e.score = score;
}

}  // namespace

// Kind, x and y must be set before this call, because several cases read them. Apart from kind 13,
// the cases written out here leave vx and vy alone, so a caller may set the velocity before or
// after.
void EnemyDefine::Init() {
  salvo = hittimer = countA = countB = 0;
  w1 = w2 = w3 = w4 = w5 = w6 = w7 = 0;
  soundflag = debris = 0;
  // RestoreBack compares this with w1 to decide when a dying enemy's slot becomes free.
  expframes = 11;
  const PlayerDefine& p = Player;
  switch (kind) {
    case 0:
      set(*this, 12, 1032);
      expframes = 9;
      // Phase 5 is the gunship's entry; its first burst comes once x is below 300.
      w1 = 5;
      break;
    case 1:
      set(*this, 1, 157);
      // The chaser fires through Every(w1, 52), so a start at 40 brings the first shot in the 12th
      // frame instead of the 52nd.
      w1 = 40;
      break;
    case 2:
      set(*this, 1, 99);
      // The swooper takes its turning and firing points from this one look at the ship; later
      // moves of the ship do not shift them.
      w1 = static_cast<int16_t>(p.x <= 160 ? p.x : 130);
      w3 = 1;
      break;
    case 3: set(*this, 300, 32767); break;
    case 4:
    case 5:
    case 6: set(*this, 100, 11091); break;
    case 7:
    case 8: set(*this, 20, 2102); break;
    case 9:
    case 10: set(*this, 5, 212); break;
    case 11: set(*this, 5, 195); break;
    // Kinds without a score of their own score nothing, not the slot's last one.
    case 12: set(*this, 3, 0); break;
    case 13:
      set(*this, 4, 0);
      w4 = random(130);
      vx = -1;
      vy = static_cast<int16_t>(w4 < y ? -(random(3) + 1) : random(3) + 1);
      break;
    case 14:
      set(*this, 22, 2380);
      expframes = 7;
      break;
    case 15:
      set(*this, 3, 479);
      // An enemy placed beyond the left edge has x at 0 or less and gets 0, which sends it right.
      // One from the right gets 1 and scrolls left until it passes w2.
      w1 = static_cast<int16_t>(x > 0 ? 1 : 0);
      w2 = static_cast<int16_t>(random(150) + 100);
      break;
    case 16:
      set(*this, 1, 103);
      // w1 is the column where the diver turns back. w2 is its slant on the way there: 1 goes down
      // from the top, 0 goes up from below the play area.
      w1 = static_cast<int16_t>(p.x < 160 ? 300 - random(50) : 160);
      w2 = static_cast<int16_t>(y < 144 ? 1 : 0);
      break;
    case 17:
    case 18: set(*this, 5, 454); break;
    case 19:
    case 22: score = 0; break;
    case 20: StartBoss(*this); break;
    case 21:
      set(*this, 15, 1994);
      frameindex = 0;
      break;
    case 23: set(*this, 13, 1706); break;
    case 24:
      set(*this, 3, 303);
      // These shift the transformer's two turning points, at w2 + 50 on the left and 320 - w3 on
      // the right.
      w2 = random(80);
      w3 = random(79);
      break;
    case 25: set(*this, 3, 357); break;
    default: break;
  }
  // SpriteEnemy flashes when the two values differ, so they must be made equal after the switch or
  // a new enemy would flash as if hit.
  oldhitpoint = hitpoint;
}

void EnemyDefine::Show(int16_t row, int16_t frame) {
  const int entry = 16 * row + frame;
  // Each row holds 16 entries. When the table has no such entry, the enemy keeps its former sprite
  // and size.
  if (!SpriteTable.has(entry)) return;
  sprite = SpriteTable.sprite[entry];
  width = SpriteTable.width[entry];
  height = SpriteTable.height[entry];
}
