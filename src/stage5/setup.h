// Stage 5's set-up before the first frame, and its sprite sets.
#pragma once

void InitStage1();
// The tables every stage program builds before main, in their order.
void LoadStaticTables();
