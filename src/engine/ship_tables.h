// The sprite tables of the ship, its shots, the items and the second ship,
// which every stage loads from the same files.
#pragma once

void LoadShipTables();
