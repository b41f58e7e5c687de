// Stage 1's names and numbers, for the program and for its second build.
#include "stage1/files.h"

#include "engine/stage_files.h"

#ifdef VORLASK_STAGE1M
const bool kSecondBuild = true;
#define MAP(n) "stage1m" #n ".map"
#define CDMAP "c:\\vorlask\\stage1m3.map"
#define CDMAPHERE true
#else
const bool kSecondBuild = false;
#define MAP(n) "stage1-" #n ".map"
#define CDMAP "c:\\vorlask\\stage1-3.map"
#define CDMAPHERE false
#endif

// The stage song follows itself until the boss song replaces it.
const StageFiles kStageFiles = {
    .launchword = nullptr,
    .palette = "vorlask.cpt",
    .starmap = MAP(1),
    .backmap = MAP(2),
    .enemymap = MAP(3),
    .cdenemymap = CDMAP,
    .fmsongs = {"stage1.rlz", "stage1.rlz", "boss1.rlz"},
    .fmbank = "stage1.bkz",
    .midisongs = {"stage1.mdz", "stage1.mdz", "boss1.mdz"},
    .midi2songs = {"stage1.cvz", "stage1.cvz", "boss1.cvz"},
    .effects = {"playshot.wvz", "playbeam.wvz", "explose.wvz", "exploseb.wvz", "fball.wvz", nullptr},
    .cdtrack = 2,
    .cdbosstrack = 3,
    .cdmaphere = CDMAPHERE,
};
