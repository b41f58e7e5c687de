// Stage 5's names and numbers.
#include "engine/stage_files.h"
#include "launcher/launch_words.h"

const StageFiles kStageFiles = {
    .launchword = launch::kStage5,
    .palette = "vorlask5.cpt",
    .starmap = "stage5-1.map",
    .backmap = "stage5-2.map",
    .enemymap = "stage5-3.map",
    .cdenemymap = "c:\\vorlask\\stage5-3.map",
    .fmsongs = {"stage5-1.rlz", "stage5-2.rlz", "boss5.rlz"},
    .fmbank = "stage5.rbz",
    .midisongs = {"stage5-1.mdz", "stage5-2.mdz", "boss5.mdz"},
    .midi2songs = {"stage5-1.cvz", "stage5-2.cvz", "boss5.cvz"},
    .effects = {"playshot.wvz", "playbeam.wvz", "explose.wvz", "exploseb.wvz", "fball.wvz", "mgun.wvz"},
    .cdtrack = 10,
    .cdbosstrack = 11,
};
