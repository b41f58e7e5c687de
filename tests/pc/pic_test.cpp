#include "pc/pic.h"

#include <gtest/gtest.h>

namespace {

TEST(Pic, DeliversByPriorityAndHoldsLowerOnesWhileInService) {
  pc::Pic pic;
  pic.reset();
  pic.out(0x21, 0x00);  // everything open on the master
  pic.raise(3);
  pic.raise(1);
  EXPECT_EQ(pic.acknowledge(), 0x09);
  // IRQ 3 ranks below IRQ 1, which is in service.
  EXPECT_EQ(pic.acknowledge(), -1);
  pic.raise(0);
  EXPECT_EQ(pic.acknowledge(), 0x08);  // IRQ 0 nests
  pic.out(0x20, 0x20);                 // ends IRQ 0
  pic.out(0x20, 0x20);                 // ends IRQ 1
  EXPECT_EQ(pic.acknowledge(), 0x0B);
  pic.out(0x20, 0x20);
  EXPECT_EQ(pic.in_service(), 0);
}

TEST(Pic, SurplusEndOfInterruptIsHarmless) {
  pc::Pic pic;
  pic.reset();
  pic.out(0x20, 0x20);
  pic.out(0xA0, 0x20);
  EXPECT_EQ(pic.in_service(), 0);
  pic.raise(0);
  EXPECT_EQ(pic.acknowledge(), 0x08);
}

TEST(Pic, MasksOnBothControllersAndTheCascade) {
  pc::Pic pic;
  pic.reset();
  EXPECT_EQ(pic.in(0x21), 0xF8);
  EXPECT_EQ(pic.in(0xA1), 0xFD);  // IRQ 9 open: it stands in for IRQ 2
  pic.raise(10);
  EXPECT_EQ(pic.acknowledge(), -1);  // masked on the slave
  pic.out(0xA1, 0xFB);
  EXPECT_EQ(pic.acknowledge(), 0x72);
  // The master's cascade line is in service until the master gets its EOI.
  pic.raise(11);
  pic.out(0xA1, 0xF3);
  pic.out(0xA0, 0x20);
  EXPECT_EQ(pic.acknowledge(), -1);
  pic.out(0x20, 0x20);
  EXPECT_EQ(pic.acknowledge(), 0x73);
  // Closing the cascade closes the whole slave.
  pic.out(0xA0, 0x20);
  pic.out(0x20, 0x20);
  pic.raise(10);
  pic.out(0x21, 0xFC);
  EXPECT_EQ(pic.acknowledge(), -1);
}

TEST(Pic, TheBussIrq2ComesInAsIrq9) {
  pc::Pic pic;
  pic.reset();
  pic.raise(2);
  EXPECT_EQ(pic.requests(), 1u << 9);
  EXPECT_EQ(pic.acknowledge(), 0x71);
  EXPECT_EQ(pic.in_service(), (1u << 9) | (1u << 2));
  pic.out(0xA0, 0x20);
  pic.out(0x20, 0x20);
  EXPECT_EQ(pic.in_service(), 0);
  pic.raise(2);
  pic.lower(2);
  EXPECT_EQ(pic.requests(), 0);
}

TEST(Pic, PendingRequestsMergeAndReadBack) {
  pc::Pic pic;
  pic.reset();
  pic.raise(0);
  pic.raise(0);
  EXPECT_EQ(pic.in(0x20), 0x01);
  EXPECT_EQ(pic.acknowledge(), 0x08);
  EXPECT_EQ(pic.acknowledge(), -1);
  pic.out(0x20, 0x0B);  // OCW3: read the in-service register
  EXPECT_EQ(pic.in(0x20), 0x01);
}

}  // namespace
