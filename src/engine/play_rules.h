// How a stage's frame, layers and hits may differ from the reference stage's.
// A stage that differs specialises PlayRules<> in its stage_records.h (after
// including "engine/objects.h"); every other stage gets these values.
#pragma once

template <class Stage = void>
struct PlayRules {
  // Each frame starts by centring the effects' panning while the card is idle.
  static constexpr bool kCentreVoiceWhenIdle = true;
  // Stars move by their speed bytes (else every star 1 pixel a frame).
  static constexpr bool kStarsBySpeed = true;
  // The back-tile scroll called at speed 0 stops as at the layer's end.
  static constexpr bool kBackScrollStopsAtZero = false;
  // The laser's head and lines aim this far right of an enemy's centre.
  static constexpr int kLaserAimRight = 0;
  // An enemy shot of this kind pushes the ship 8 pixels left when it hits
  // (none when negative), unless the ship is at x 33 or less.
  static constexpr int kPushingShotKind = -1;
};
using Play = PlayRules<>;
