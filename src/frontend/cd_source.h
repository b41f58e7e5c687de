// The CD-ROM drive's audio: the tracks' files of the virtual disc, decoded and
// resampled, from where each play command starts for as long as it lasts.
#pragma once
#include <sndfile.h>

#include <string>
#include <vector>

#include "pc/disc.h"
#include "sound_block.h"

namespace frontend {

class CdSource {
 public:
  // folder: the virtual disc's; empty when the machine has no drive.
  CdSource(pc::SoundRing<pc::CdCommand, 256>* ring, std::string folder);
  ~CdSource();
  CdSource(const CdSource&) = delete;
  CdSource& operator=(const CdSource&) = delete;

  void render(const Block& b, float* out);

 private:
  void play(const pc::CdCommand& c);
  void stop();
  // Opens the file of that track at frame; false when it cannot be played.
  bool open_track(int track, int64_t frame);
  // The next stereo frame of the play, or false at its end.
  bool next_frame(float* left, float* right);

  StreamReader<pc::CdCommand, 256> commands_;
  std::string folder_;
  pc::Disc disc_;
  bool disc_read_ = false;
  SNDFILE* file_ = nullptr;
  int channels_ = 0;
  int track_ = 0;
  double step_ = 1;          // file frames per output frame
  double phase_ = 0;         // between frame 0 and 1 of the window
  float window_[4] = {0, 0, 0, 0};  // two file frames, stereo
  int64_t left_ = 0;         // file frames of the play still to come
  bool playing_ = false;
  std::vector<float> buffer_;
  size_t buffered_ = 0, used_ = 0;  // frames in buffer_, frames taken from it
};

}  // namespace frontend
