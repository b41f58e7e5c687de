// Stage 4's names and numbers.
#include "engine/stage_files.h"
#include "launcher/launch_words.h"

// The three song lists keep one order, stage4-1, stage4-2, boss4, so an index means the same piece
// in each format. The initialisers must follow the order in which StageFiles declares its members.
const StageFiles kStageFiles = {
    .launchword = launch::kStage4,
    .palette = "vorlask4.cpt",
    .starmap = "stage4-1.map",
    .backmap = "stage4-2.map",
    .enemymap = "stage4-3.map",
    .cdenemymap = "c:\\vorlask\\stage4-3.map",
    .fmsongs = {"stage4-1.rlz", "stage4-2.rlz", "boss4.rlz"},
    .fmbank = "stage4.rbz",
    .midisongs = {"stage4-1.mdz", "stage4-2.mdz", "boss4.mdz"},
    .midi2songs = {"stage4-1.cvz", "stage4-2.cvz", "boss4.cvz"},
    .effects = {"playshot.wvz", "playbeam.wvz", "explose.wvz", "exploseb.wvz", "fball.wvz", "b4laser.wvz"},
    .cdtrack = 8,
    .cdbosstrack = 9,
};
