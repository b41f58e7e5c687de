// The launcher: the expanded-memory probe, the logos and the intro, then the
// title menu, from which the stages run in order with continue and bonus
// credits, the continue screen on a game over, the high-score table and the
// ending; left alone, the title's demos of stages 1 and 3 by turns.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "launcher/children.h"
#include "launcher/launch_words.h"
#include "launcher/settings.h"
#include "pc/exec.h"
#include "qvaclass/keyboard.h"
#include "sound/cddrive.h"

GraphicLibrary GR;

namespace {

struct StageProgram {
  const char* program;
  const char* word;  // word 1: the play mode or the stage's launch word
};

constexpr StageProgram kStages[] = {
    {"stage1.ovp", launch::kModePlay}, {"stage2.ovp", launch::kStage2}, {"stage3.ovp", launch::kModePlay},
    {"stage4.ovp", launch::kStage4},   {"stage5.ovp", launch::kStage5}, {"stage6.ovp", launch::kStage6},
};
constexpr int16_t kAllCleared = 7;

constexpr int32_t BonusThresholds[] = {150000, 350000, 600000, 1000000};
constexpr int16_t kBonuses = 4;

constexpr const char* kFreshStart = "NOTCONT.";

const char* effects = "";
const char* music = "";
const char* contword = "NOTCONT";
int16_t credits = 2;
int16_t bonusCount = 0;
int16_t stage = 1;
uint8_t demoTurn = 1;

// A number as the word of a child (credits, a stage number).
const char* Word(int16_t n) {
  static char text[8];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

// Credits for the score thresholds passed, each once a game.
void Bonus() {
  if (bonusCount > kBonuses - 1) return;
  const int32_t score = ReadScore();
  while (bonusCount < kBonuses && BonusThresholds[bonusCount] < score) {
    ++credits;
    ++bonusCount;
  }
}

// A stage ended by a CD-ROM driver error (100 + the driver's code).
bool IsCdError(int code) {
  return code >= sound::kCdErrorExit && code <= sound::kCdErrorExit + sound::kErrorCodes;
}

// One game: the stages in order until a quit, a refused continue or the ending.
void StageSequence() {
  for (;;) {
    demoTurn = 1;
    const StageProgram& run = kStages[stage - 1];
    const int s = RunChild(Answer::kActedOn, run.program, {run.word, effects, music, contword});
    if (s == 1 || s == 2) Bonus();
    // A CD-ROM error ends the game as a quit does: without the table.
    if (s == 0 || IsCdError(s)) {
      if (s != 0) std::fprintf(stderr, "vorlask: %s ended on CD-ROM error %d: back to the title\n", run.program, s);
      stage = 1;
      credits = 2;
      contword = kFreshStart;
      return;
    }
    if (s == 1) {
      ++stage;
      contword = kFreshStart;
    } else if (s == 2) {
      if (RunChild(Answer::kActedOn, "continue.ovp", {Word(credits)}) == 0) {
        RunChild(Answer::kIgnored, "best.ovp", {Word(stage), music});
        stage = 1;
        contword = kFreshStart;
        return;
      }
      contword = launch::kContinue;
      --credits;
    }
    if (stage == kAllCleared) {
      RunChild(Answer::kIgnored, "ending.ovp", {music});
      RunChild(Answer::kIgnored, "best.ovp", {Word(kAllCleared), music});
      stage = 1;
      credits = 2;
      bonusCount = 0;
      demoTurn = 1;
      return;
    }
  }
}

// The title's idle answer: a demo of stage 1 or 3 by turns, then the table.
void Demo() {
  contword = kFreshStart;
  const char* program = demoTurn == 1 ? "stage1.ovp" : "stage3.ovp";
  demoTurn = demoTurn == 1 ? 3 : 1;
  RunChild(Answer::kIgnored, program, {launch::kModeReplay, effects, music, contword});
  RunChild(Answer::kIgnored, "best.ovp", {"DEMO", music});
}

}  // namespace

int main() {
  const int probe = pc::spawnl(pc::P_WAIT, "emsprobe.ovp", "emsprobe.ovp", nullptr);
  if (probe == -1) return kCannotStart;
  if (probe != 0) return probe;
  setNewKBDInt();

  effects = SoundSet();
  music = MusicSet();
#ifdef VORLASK_CD_EDITION
  music = "CD";
#endif
  if (std::strcmp(music, "CD") == 0) RunChild(Answer::kIgnored, "discscan.ovp", {"CD"});
  RunChild(Answer::kIgnored, "logo.ovp", {});
  RunChild(Answer::kIgnored, "jov.ovp", {});
  RunChild(Answer::kIgnored, "rosk.ovp", {music, effects});

  bool firstPass = true;
  for (;;) {
    if (!firstPass) GR.InitGraphic();
    firstPass = false;
    const int titleResult = RunChild(Answer::kActedOn, "title.ovp", {launch::kTitle, music, effects});
    credits = 2;
    bonusCount = 0;
    if (titleResult == 2) Demo();
    else if (titleResult == 0) StageSequence();
    else if (titleResult == 1) EndLauncher(0);
  }
}
