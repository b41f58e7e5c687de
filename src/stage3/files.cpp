// Stage 3's names and numbers.
#include "engine/stage_files.h"

// Gathers the stage's palette, maps, songs, sound effects and CD tracks into one constant table;
// each of the three song lists holds two stage songs and then the boss song.
const StageFiles kStageFiles = {
    .launchword = nullptr,
    .palette = "vorlask3.cpt",
    .starmap = "stage3-1.map",
    .backmap = "stage3-2.map",
    .enemymap = "stage3-3.map",
    .cdenemymap = "c:\\vorlask\\stage3-3.map",
    .fmsongs = {"stage3-1.rlz", "stage3-2.rlz", "boss3.rlz"},
    .fmbank = "stage3.bkz",
    .midisongs = {"stage3-1.mdz", "stage3-2.mdz", "boss3.mdz"},
    .midi2songs = {"stage3-1.cvz", "stage3-2.cvz", "boss3.cvz"},
    .effects = {"playshot.wvz", "playbeam.wvz", "explose.wvz", "exploseb.wvz", "fball.wvz", "widebeam.wvz"},
    .cdtrack = 6,
    .cdbosstrack = 7,
};
