// Each enemy's behaviour by its kind.
#include "stage5/behaviours.h"

void MoveEnemy(EnemyDefine& e) {
  switch (e.kind) {
    case 0: e.MoveStage1_1(); break;
    case 1: e.MoveStage1_2(); break;
    case 2: e.MoveStage1_3(); break;
    case 3: e.MoveStage1_4(); break;
    case 4: e.MoveStage1_5(); break;
    case 5: e.MoveStage1_6(); break;
    case 6: e.MoveStage1_7(); break;
    case 7: e.MoveStage1_8(); break;
    case 8: e.MoveStage1_9(); break;
    case 9: e.MoveStage1_10(); break;
    case 10: e.MoveStage1_11(); break;
    case 11: e.MoveStage1_12(); break;
    case 12: e.MoveStage1_13(); break;
    case 13: e.MoveStage1_14(); break;
    case 14: e.MoveStage1_15(); break;
    case 15: e.MoveStage1_16(); break;
    case 16: e.MoveStage1_17(); break;
    case 17: e.MoveStage1_18(); break;
    case 18: e.MoveStage1_19(); break;
    case 19: e.MoveStage1_20(); break;
    case 20: e.MoveStage1_Boss(); break;
    case 21: e.MoveStage1_Boss2(); break;
    case 22: case 23: e.MoveStage1_Boss3(); break;
    default: break;
  }
}
