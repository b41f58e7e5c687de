#include "engine/collide.h"
#include "world.h"

namespace {

using Collide = test::World;

EnemyDefine& enemy(int i, int16_t x, int16_t y, int16_t w, int16_t h, int16_t hp, int16_t kind = 3) {
  EnemyDefine& e = Enemy[i];
  e.state = 1;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.width = w;
  e.height = h;
  e.hitpoint = hp;
  e.score = 100;
  return e;
}

PlayerShotDefine& shot(int i, int16_t kind, int16_t x, int16_t y, int16_t power = 1) {
  PlayerShotDefine& s = PlayerShot[i];
  s.state = 1;
  s.kind = kind;
  s.x = x;
  s.y = y;
  s.power = power;
  s.width = 8;
  s.height = 4;
  return s;
}

TEST_F(Collide, PointReadsTheBufferAndNothingOutsideIt) {
  paint(0, 0, 90);
  paint(-40, -16, 170);
  EXPECT_EQ(Point(0, 0, 80, 111), 1);
  EXPECT_EQ(Point(0, 0, 112, 112), 0);
  EXPECT_EQ(Point(-40, -16, 160, 254), 1);
  for (auto [x, y] : {std::pair{-41, 0}, std::pair{360, 0}, std::pair{0, -17}, std::pair{0, 144}}) {
    EXPECT_EQ(Point(static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 255), 1) << x << "," << y;  // colour 0
    EXPECT_EQ(Point(static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 255), 0) << x << "," << y;
  }
}

TEST_F(Collide, TheLastProbeOfAMainShotDecides) {
  struct Case {
    uint8_t at12, at8;
    int16_t hp_after;
  };
  // Enemy colour under +8 wins over terrain at +12; terrain under +8 wins over the enemy at +12.
  for (Case c : {Case{90, 200, 4}, Case{200, 90, 5}, Case{200, 112, 4}, Case{112, 112, 5}}) {
    reset();
    enemy(0, 110, 50, 40, 20, 5);
    shot(0, 1, 100, 50);
    paint(112, 50, c.at12);
    paint(108, 50, c.at8);
    Collide1();
    EXPECT_EQ(Enemy[0].hitpoint, c.hp_after) << int(c.at12) << "/" << int(c.at8);
    EXPECT_EQ(PlayerShot[0].state, c.at12 == 112 && c.at8 == 112 ? 1 : 2);
  }
}

TEST_F(Collide, OneShotDamagesEveryEnemyAroundItsHitPoint) {
  enemy(0, 110, 50, 40, 20, 5);
  enemy(1, 105, 52, 40, 20, 5);
  shot(0, 1, 100, 50);
  paint(108, 50, 200);
  Collide1();
  EXPECT_EQ(Enemy[0].hitpoint, 4);
  EXPECT_EQ(Enemy[1].hitpoint, 4);
}

TEST_F(Collide, DeathAddsTheScoreExceptForTheJawsAndTheLinkNeverDies) {
  struct Case {
    int16_t kind;
    int32_t score;
    int16_t state;
  };
  for (Case c : {Case{3, 100, 4}, Case{14, 0, 4}, Case{15, 0, 4}, Case{16, 0, 1}}) {
    reset();
    enemy(0, 110, 50, 40, 20, 0, c.kind);
    EnemyDie(0);
    EXPECT_EQ(SCORE, c.score) << c.kind;
    EXPECT_EQ(Enemy[0].state, c.state) << c.kind;
  }
}

TEST_F(Collide, TheScoreWrapsAsA32BitRegister) {
  struct Case {
    int32_t before, points, after;
  };
  for (Case c : {Case{INT32_MAX - 50, 100, INT32_MIN + 49}, Case{INT32_MIN, -1, INT32_MAX},
                 Case{-100, 100, 0}}) {
    reset();
    SCORE = c.before;
    enemy(0, 110, 50, 40, 20, 0).score = c.points;
    EnemyDie(0);
    EXPECT_EQ(SCORE, c.after) << c.before << " + " << c.points;
  }
}

TEST_F(Collide, RammingCostsBothSides) {
  struct Case {
    int16_t kind, hp, energy_after, hp_after, max_gauge_loss;
  };
  for (Case c : {Case{3, 35, 127, 29, 2}, Case{16, 0, 120, 0, 0}, Case{3, 8, 128, 2, 0}}) {
    reset();
    Player.x = 100;
    Player.y = 60;
    Player.width = 32;
    Player.height = 16;
    enemy(0, 110, 60, 20, 20, c.hp, c.kind);
    paint(108, 60, 200);  // under the probe (x + 8, y)
    Collide2();
    EXPECT_EQ(Player.energy, c.energy_after) << c.kind << "/" << c.hp;
    EXPECT_EQ(Enemy[0].hitpoint, c.hp_after);
    for (int16_t g : {Player.part1, Player.part2, Player.part3}) EXPECT_GE(g, 22 - c.max_gauge_loss);
  }
}

TEST_F(Collide, AWallPushingTheShipPastTwentyEmptiesItsEnergy) {
  Player.x = 21;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  paint(21 + 8 - 3, 60, 100);
  Collide4();
  EXPECT_EQ(Player.x, 19);
  EXPECT_EQ(Player.energy, 0);
}

TEST_F(Collide, ItemsTakeEffectByKind) {
  struct Case {
    int16_t kind, energy, psycho;
    int16_t want_energy, want_psycho, message;
  };
  for (Case c : {Case{1, 105, 50, 130, 50, 5}, Case{1, 104, 50, 129, 50, 5}, Case{2, 50, 60, 50, 90, 6},
                 Case{2, 50, 100, 50, 130, 6}}) {
    reset();
    Player.x = 100;
    Player.y = 60;
    Player.width = 32;
    Player.height = 16;
    Player.energy = c.energy;
    Player.psychoenergy = c.psycho;
    Item[0] = ItemDefine{};
    Item[0].state = 1;
    Item[0].kind = c.kind;
    Item[0].x = 105;
    Item[0].y = 60;
    Item[0].width = Item[0].height = 8;
    Collide8();
    EXPECT_EQ(Player.energy, c.want_energy) << c.kind;
    EXPECT_EQ(Player.psychoenergy, c.want_psycho) << c.kind;
    EXPECT_EQ(MESSAGE, c.message);
    EXPECT_EQ(MESSAGECOUNT, 20);
    EXPECT_EQ(Item[0].state, 0);
  }
}

TEST_F(Collide, EnemyShotHitsTheShipByZone) {
  Player.x = 100;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  struct Case {
    int16_t y;  // shot centre
    int16_t p1, p2, p3, energy;
  };
  // A 4x2 shot of damage 9: top zone 52..56, middle 56..64, bottom 64..68.
  for (Case c : {Case{53, 19, 22, 22, 121}, Case{60, 22, 19, 22, 121}, Case{67, 22, 22, 19, 121},
                 Case{71, 22, 22, 22, 130}}) {
    Player.part1 = Player.part2 = Player.part3 = 22;
    Player.energy = 130;
    EnemyShotDefine& s = EnemyShot[0];
    s.state = 1;
    s.kind = 0;
    s.x = 100;
    s.y = c.y;
    s.width = 4;
    s.height = 2;
    s.damage = 9;
    Collide_part1(0, 0, 0);
    EXPECT_EQ(Player.part1, c.p1) << c.y;
    EXPECT_EQ(Player.part2, c.p2) << c.y;
    EXPECT_EQ(Player.part3, c.p3) << c.y;
    EXPECT_EQ(Player.energy, c.energy) << c.y;
    EXPECT_EQ(s.state, 2);  // used up, hit or not
  }
}

TEST_F(Collide, BeamShotHurtsEveryFrameAndFliesOn) {
  Player.x = 100;
  Player.y = 60;
  Player.width = 32;
  Player.height = 16;
  EnemyShotDefine& s = EnemyShot[3];
  s.state = 1;
  s.kind = 7;
  s.x = 100;
  s.y = 60;
  s.width = 20;
  s.height = 4;
  s.damage = 3;
  Collide5();
  Collide5();
  EXPECT_EQ(Player.energy, 124);
  EXPECT_EQ(s.state, 1);
}

TEST_F(Collide, LaserLineStrikesAndEndsOnAWall) {
  enemy(2, 200, 50, 30, 30, 5);
  Player.laserflag = 1;
  PlayerShot2TableDefine& t = PlayerShot2Table;
  t.target = 2;
  t.count = 18;
  t.life[0] = 10;
  t.x[0] = 205;
  t.y[0] = 52;
  t.power[0] = 1;
  Collide6();
  EXPECT_EQ(Enemy[2].hitpoint, 4);
  EXPECT_EQ(t.life[0], 0);
  EXPECT_EQ(t.count, 17);
  t.life[1] = 5;
  t.x[1] = 150;
  t.y[1] = 50;
  paint(150, 50, 85);
  Collide6();
  EXPECT_EQ(Player.laserflag, 0);
  EXPECT_EQ(t.target, -1);
}

TEST_F(Collide, FieldWaveAndBeamStrikeByTheirOwnRules) {
  // Force field: every enemy its box overlaps. Sonic wave: on counter 4 only,
  // every enemy across x - 20 .. x + 80, with the hit sparks. Beam: while its
  // first segment's counter is 18..30, every enemy level with it.
  enemy(0, 100, 60, 20, 20, 50);
  enemy(1, 170, 60, 20, 20, 50);
  enemy(2, 250, 20, 20, 20, 50);
  PlayerShotDefine& field = shot(40, 12, 95, 60, 2);
  field.width = field.height = 30;
  Collide1();
  EXPECT_EQ(Enemy[0].hitpoint, 48);
  EXPECT_EQ(Enemy[1].hitpoint, 50);
  reset();
  enemy(0, 100, 60, 20, 20, 50);
  enemy(1, 170, 60, 20, 20, 50);
  enemy(2, 250, 20, 20, 20, 50);
  PlayerShotDefine& wave = shot(40, 13, 100, 60, 20);
  for (int16_t c : {3, 4}) {
    wave.counter = c;
    Collide1();
  }
  EXPECT_EQ(Enemy[0].hitpoint, 30);
  EXPECT_EQ(Enemy[1].hitpoint, 30);
  EXPECT_EQ(Enemy[2].hitpoint, 50);
  EXPECT_EQ(Enemy[1].hittimer, 1);
  reset();
  enemy(0, 300, 60, 20, 20, 50);
  enemy(1, 100, 20, 20, 20, 50);
  for (int k = 0; k < 2; ++k) {
    PlayerShotDefine& seg = shot(32 + k, 11, 60, 60, 4);
    seg.height = 10;
    seg.counter = 18;
  }
  Collide1();
  EXPECT_EQ(Enemy[0].hitpoint, 42);  // both segments strike across the whole width
  EXPECT_EQ(Enemy[1].hitpoint, 50);
}

TEST_F(Collide, FragmentsComeAliveUnhurtWhenAPlayerShotPassLooksAtThem) {
  struct Case {
    int16_t kind, counter;
  };
  // A main shot's hit loop, the force field, the sonic wave on its strike and the beam in its window.
  for (Case c : {Case{1, 0}, Case{12, 0}, Case{13, 4}, Case{11, 18}}) {
    reset();
    enemy(0, 100, 60, 20, 20, 50).state = -1;
    PlayerShotDefine& s = shot(c.kind == 11 ? 32 : 40, c.kind, 92, 60, 5);
    s.width = s.height = 30;
    s.counter = c.counter;
    paint(104, 60, 200);  // under the main shot's probe (x + 12, y)
    Collide1();
    EXPECT_EQ(Enemy[0].state, 1) << c.kind;
    EXPECT_EQ(Enemy[0].hitpoint, 50) << c.kind;
  }
}

TEST_F(Collide, ExplodingMissilesHurtEveryFrame) {
  enemy(0, 100, 60, 20, 20, 5);
  PlayerShotDefine& m = shot(41, 2, 100, 60, 1);
  m.state = 3;
  for (int i = 0; i < 3; ++i) Collide7();
  EXPECT_EQ(Enemy[0].hitpoint, 2);
}

TEST_F(Collide, EnemyShotsOnTheSecondShipEndByKind) {
  SecondPlayer.state = 1;
  SecondPlayer.x = 100;
  SecondPlayer.y = 60;
  SecondPlayer.width = 16;
  SecondPlayer.height = 8;
  paint_rect(92, 56, 16, 8, 20);
  struct Case {
    int16_t kind, state_after;
  };
  int16_t energy = 20;
  for (Case c : {Case{0, 2}, Case{4, 3}, Case{7, 1}, Case{13, 1}}) {
    EnemyShotDefine& s = EnemyShot[0];
    s = EnemyShotDefine{};
    s.state = 1;
    s.kind = c.kind;
    s.x = 100;
    s.y = 60;
    s.width = s.height = 4;
    s.damage = 3;
    Collide5_2();
    EXPECT_EQ(s.state, c.state_after) << c.kind;
    if (c.kind <= 12) energy = static_cast<int16_t>(energy - 3);
    EXPECT_EQ(SecondPlayer.energy, energy) << c.kind;
  }
}

TEST_F(Collide, HomingMissilesCanBeShotDown) {
  shot(0, 1, 100, 50);
  for (int16_t kind : {2, 3}) {
    EnemyShotDefine& s = EnemyShot[kind];
    s.state = 1;
    s.kind = kind;
    s.x = 102;
    s.y = 50;
    s.width = s.height = 6;
  }
  Collide9();
  EXPECT_EQ(EnemyShot[2].state, 2);
  EXPECT_EQ(EnemyShot[3].state, 1);
  EXPECT_EQ(PlayerShot[0].state, 2);
}

}  // namespace
