// Stage 6's names and numbers: one song that follows itself, the disc's track
// 12 for the whole stage, and the three effects of the boss's attacks.
#include "engine/stage_files.h"
#include "launcher/launch_words.h"

const StageFiles kStageFiles = {
    .launchword = launch::kStage6,
    .palette = "vorlask6.cpt",
    .starmap = "stage6-1.map",
    .backmap = "stage6-2.map",
    .enemymap = "stage6-3.map",
    .cdenemymap = "c:\\vorlask\\stage6-3.map",
    .fmsongs = {"stage6.rlz", "stage6.rlz", "stage6.rlz"},
    .fmbank = "stage6.rbz",
    .midisongs = {"stage6.mdz", "stage6.mdz", "stage6.mdz"},
    .midi2songs = {"stage6.cvz", "stage6.cvz", "stage6.cvz"},
    .effects = {"playshot.wvz", "playbeam.wvz", "explose.wvz", "exploseb.wvz", "fball.wvz", "thunder.wvz",
                "bigbeame.wvz", "tracebm.wvz"},
    .cdtrack = 12,
    .cdbosstrack = 12,
};
