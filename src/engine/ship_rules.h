// How a stage's ship may differ from the reference ship. A stage that differs
// specialises ShipRules<> in its stage_records.h (after including
// "engine/objects.h"); every other stage gets these values.
#pragma once

template <class Stage = void>
struct ShipRules {
  // Psycho-beam segments in use, from slot 32.
  static constexpr int kBeamSegments = 7;
  // The beam's recoil: to x - 33 when x is above kRecoilAbove, else to kRecoilTo.
  static constexpr int kRecoilAbove = 58, kRecoilTo = 25;
  // A segment's x is the ship's x plus its table offset plus the ship's width
  // divided by this (the start adds the segment's half width less the ship's).
  static constexpr int kBeamWidthDivisor = 2;
  static constexpr bool kBeamStartByShipWidth = false;
  // The laser's step and the arms' and missiles' bookkeeping only while alive.
  static constexpr bool kWeaponStepsOnlyAlive = false;
  // The transformation's wall probes above and below reach the full height.
  static constexpr bool kTransformFullHeight = false;
  // The flash of the energy move.
  static constexpr int kEnergyFlash = 10;
  // The main shot's power is the shot level + 1 (else 1, then 2).
  static constexpr bool kPowerByLevel = false;
  // The split missile flies whatever part gauge 2 holds, from a waiting state.
  static constexpr bool kSplitMissileAlways = false;
  // A part gauge's message shows at 0 already (else only below 0).
  static constexpr bool kGaugeMessageAtZero = false;
  // The top of the terrain colours an arm's probes stop on, and that stop any
  // shot at its hit point.
  static constexpr int kArmTerrainHi = 111;
  // The beam carrier (kind 14) is hit over twice its sprite's box.
  static constexpr bool kWideCarrierBox = true;
  // A shot stopped by terrain still damages the enemies at its point (but the
  // rock and its fragments, kinds 3 to 8).
  static constexpr bool kTerrainShotsDamage = false;
  // The laser's lines hit enemies from points on a wall too.
  static constexpr bool kLinesHitOnWalls = false;
};
using Rules = ShipRules<>;
