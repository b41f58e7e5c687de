#include "stage1/demo.h"

#include <cstdio>
#include <string>

#include "engine/key_readers.h"
#include "engine/keys.h"
#include "pc/dosfile.h"
#include "pc/runtime.h"

uint8_t DEMOKS[128] = {};
uint8_t DEMOKE[128] = {};

namespace {

// The keys of a frame, in file order: held states, then latches.
constexpr Key kFrameKeys[8] = {kUp, kDown, kLeft, kRight, kAlt, kCtrl, kPgUp, kPgDn};
constexpr uint8_t kEndMarker = 255;

FILE* demo = nullptr;
bool write_failed = false;

// The recording is made under this name and renamed when it is closed, so that
// a recording cut short never replaces a whole one half-written.
std::string temporary_name() {
  std::string name = kDemoFile;
  const size_t dot = name.rfind('.');
  return name.substr(0, dot) + ".tmp";
}

void report() {
  if (write_failed) return;
  write_failed = true;
  pc::perror(kDemoFile);
}

}  // namespace

int16_t GetKSRecord(int16_t key) { return DEMOKS[key & 127] = _KS[key & 127]; }
int16_t GetKERecord(int16_t key) { return DEMOKE[key & 127] = _KE[key & 127]; }
void ClearKERecord(int16_t key) { _KE[key & 127] = 0; }
int16_t GetKSPlay(int16_t key) { return key == kEsc ? _KS[kEsc] : DEMOKS[key & 127]; }
int16_t GetKEPlay(int16_t key) { return DEMOKE[key & 127]; }
void ClearKEPlay(int16_t key) { DEMOKE[key & 127] = 0; }

void SetDemoMode(int16_t mode) {
  switch (mode) {
    case 0:
      GetKS = GetKSNormal;
      GetKE = GetKENormal;
      ClearKE = ClearKENormal;
      break;
    case 1:
      demo = pc::fopen(temporary_name().c_str(), "wb");
      if (!demo) report();
      GetKS = GetKSRecord;
      GetKE = GetKERecord;
      ClearKE = ClearKERecord;
      break;
    case 2:
      demo = pc::fopen(kDemoFile, "rb");  // a missing recording replays as an empty one
      GetKS = GetKSPlay;
      GetKE = GetKEPlay;
      ClearKE = ClearKEPlay;
      break;
    default: break;
  }
}

void CloseDemo(int16_t mode) {
  if ((mode != 1 && mode != 2) || !demo) return;
  const bool closed = std::fclose(demo) == 0;
  demo = nullptr;
  if (mode != 1) return;
  const std::string temp = temporary_name();
  if (!closed || write_failed || pc::rename(temp.c_str(), kDemoFile) != 0) {
    report();
    pc::remove(temp.c_str());
  }
}

void WriteDemo() {
  uint8_t frame[16];
  for (int k = 0; k < 8; ++k) {
    frame[k] = DEMOKS[kFrameKeys[k]];
    frame[8 + k] = DEMOKE[kFrameKeys[k]];
  }
  if (demo && std::fwrite(frame, 1, sizeof frame, demo) != sizeof frame) report();
  for (int i = 0; i < 128; ++i) DEMOKS[i] = DEMOKE[i] = 0;
}

void ReadDemo() {
  uint8_t frame[16];
  for (uint8_t& b : frame) {
    const int c = demo ? std::fgetc(demo) : EOF;
    b = c == EOF ? kEndMarker : static_cast<uint8_t>(c);
  }
  const bool end = frame[0] == kEndMarker;
  for (int k = 0; k < 8; ++k) {
    DEMOKS[kFrameKeys[k]] = end ? 0 : frame[k];
    DEMOKE[kFrameKeys[k]] = end ? 0 : frame[8 + k];
  }
  if (!end) return;
  DEMOKS[kEsc] = 1;
  _KS[kEsc] = 1;
}

void WriteDemoEnd() {
  if (demo && std::fputc(kEndMarker, demo) == EOF) report();
}

int16_t Break() {
  if (demomode == 2) {
    for (int k = 0; k < 128; ++k) {
      if (!_KS[k] || k == k2 || k == kTab || k == kQ || k == kE || k == kS) continue;
      return 1;
    }
  }
  return _KS[kEsc] ? 1 : 0;
}
