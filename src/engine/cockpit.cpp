#include "engine/cockpit.h"

#include "engine/count.h"
#include "engine/graphics.h"
#include "engine/world.h"
#include "pc/farheap.h"

namespace {

struct StatusSprite {
  uint8_t* sprite = nullptr;
  int16_t width = 0, height = 0;
};

StatusSprite EnergyBar1, EnergyBar2, PSEnergyBar1, PSEnergyBar2;

StatusSprite load() {
  StatusSprite s;
  s.sprite = GR.LoadCompQVA(nullptr, s.width, s.height);
  return s;
}

void menu(int entry, int x, int y) { DrawStatus(x, y, Menu.height[entry], Menu.sprite[entry]); }

void bar(int x0, int y, int columns, int lit, int on, int off) {
  for (int i = 0; i < columns; ++i) menu(i < lit ? on : off, x0 + i, y);
}

void column_bar(int y, int value, const StatusSprite& lit, const StatusSprite& unlit) {
  for (int i = 0; i < 130; ++i) {
    const StatusSprite& s = i < value ? lit : unlit;
    if (s.sprite) GR.PutSprite2Window(static_cast<int16_t>(106 + i), static_cast<int16_t>(y), 3, s.sprite);
  }
}

}  // namespace

void InitPeluMain() {
  GR.OpenCompQVA("cock.qva");
  const StatusSprite cock1 = load(), cock2 = load();
  EnergyBar1 = load();
  EnergyBar2 = load();
  PSEnergyBar1 = load();
  PSEnergyBar2 = load();
  for (int i = 0; i < 12; ++i) Menu.sprite[i] = GR.LoadCompQVA(nullptr, Menu.width[i], Menu.height[i]);
  GR.CloseCompQVA();
  GR.OpenCompQVA("message.qva");
  for (int i = 0; i < 10; ++i) Message.sprite[i] = GR.LoadCompQVA(nullptr, Message.width[i], Message.height[i]);
  GR.CloseCompQVA();
  GR.OpenCompQVA("outbar.qva");
  for (int i = 12; i < 22; ++i) Menu.sprite[i] = GR.LoadCompQVA(nullptr, Menu.width[i], Menu.height[i]);
  GR.CloseCompQVA();
  GR.PutSprite2Window(0, 0, cock1.height, cock1.sprite);
  GR.PutSprite2Window(161, 0, cock2.height, cock2.sprite);
  DrawFormIcon();
  pc::farfree(cock1.sprite);
  pc::farfree(cock2.sprite);
}

void DrawFormIcon() { menu(Player.form == 1 ? 1 : 0, 10, 5); }

void PutEnergyBar() { column_bar(10, Player.energy, EnergyBar1, EnergyBar2); }
void PutPsychoEnergyBar() { column_bar(18, Player.psychoenergy, PSEnergyBar1, PSEnergyBar2); }

void PutMessage() {
  if (MESSAGE == 0 && MESSAGECOUNT <= 0) GR.PutDigit(111, 44, SCORE, 12);
  const bool shown = MESSAGE >= 0 && MESSAGE < 10;
  if (MESSAGECOUNT == 20 && shown) {
    DrawStatus(101, 45, Message.height[0], Message.sprite[0]);
    DrawStatus(104, 45, Message.height[MESSAGE], Message.sprite[MESSAGE]);
  }
  if (CountDown(MESSAGECOUNT) == 0) {
    MESSAGE = 0;
    DrawStatus(101, 45, Message.height[0], Message.sprite[0]);
  }
}

void PutOutBar() {
  const int m = Player.weaponmode;
  const auto lit = [m](int k) { return 3 * k <= 6 - m; };
  const int small_y[3] = {32, 29, 26};
  if (Player.part1 > 0) {
    for (int k = 0; k < 3; ++k) menu(12 + k, 296, small_y[k]);
    menu(lit(1) ? 15 : 20, 296, 17);
    menu(lit(2) ? 16 : 21, 296, 8);
    return;
  }
  for (int k = 0; k < 3; ++k) menu(lit(k) ? 12 + k : 17 + k, 296, small_y[k]);
  menu(20, 296, 17);
  menu(21, 296, 8);
}

void PutGauges() {
  bar(114, 37, 120, DistanceColumns(), 10, 11);
  const int16_t gauges[3] = {Player.part1, Player.part2, Player.part3};
  const int gauge_y[3] = {7, 20, 33};
  for (int g = 0; g < 3; ++g) bar(55, gauge_y[g], 22, gauges[g], 8, 9);
  const int m = Player.weaponmode;
  if (m != 0 && m != 3 && m != 6) return;
  for (int k = 1; k <= 3; ++k) menu(m == 3 * (k - 1) ? 2 * k : 2 * k + 1, 264, 2 + 8 * k);
}
