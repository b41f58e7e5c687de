// The cockpit in the status area (screen rows 144..199).
#pragma once
#include <cstdint>

void InitPeluMain();
void PutEnergyBar();
void PutPsychoEnergyBar();
void PutMessage();
void PutOutBar();
// The form icon of the ship's current form.
void DrawFormIcon();
// The gauges of the end of the object pass: distance or boss bar, part gauges,
// weapon lamps.
void PutGauges();
// Lit columns of the distance bar, or of the boss bar once the scroll stands.
int16_t DistanceColumns();
