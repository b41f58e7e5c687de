// Stage 2's names and numbers.
#include "engine/stage_files.h"
#include "launcher/launch_words.h"

// Designated initialisers must keep the order in which StageFiles declares its members. The three
// song lists run in parallel, two stage songs and then the boss's, so a change to one belongs in
// all three.
const StageFiles kStageFiles = {
    .launchword = launch::kStage2,
    .palette = "vorlask2.cpt",
    .starmap = "stage2-1.map",
    .backmap = "stage2-2.map",
    .enemymap = "stage2-3.map",
    .cdenemymap = "c:\\vorlask\\stage2-3.map",
    .fmsongs = {"stage2-1.rlz", "stage2-2.rlz", "boss2.rlz"},
    .fmbank = "stage2.rbz",
    .midisongs = {"stage2-1.mdz", "stage2-2.mdz", "boss2.mdz"},
    .midi2songs = {"stage2-1.cvz", "stage2-2.cvz", "boss2.cvz"},
    .effects = {"playshot.wvz", "playbeam.wvz", "explose.wvz", "exploseb.wvz", "fball.wvz", "b2fire.wvz"},
    .cdtrack = 4,
    .cdbosstrack = 5,
};
