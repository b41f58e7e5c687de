#include "cd_source.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "pc/beneath.h"

namespace frontend {

namespace {

constexpr int64_t kFramesPerSector = 44100 / pc::kSectorsPerSecond;
constexpr size_t kBufferFrames = 4096;

}  // namespace

CdSource::CdSource(pc::SoundRing<pc::CdCommand, 256>* ring, std::string folder)
    : commands_(ring), folder_(std::move(folder)) {}

CdSource::~CdSource() { stop(); }

void CdSource::stop() {
  if (file_) sf_close(file_);
  file_ = nullptr;
  playing_ = false;
}

bool CdSource::open_track(int track, int64_t frame) {
  if (file_) sf_close(file_);
  file_ = nullptr;
  const pc::DiscTrack* t = disc_.track(track);
  if (!t || !t->audio) return false;
  const std::string path = folder_ + "/" + t->file;
  // The description names files of the disc folder only.
  const int fd = pc::open_file_beneath(folder_, t->file, O_RDONLY);
  if (fd < 0) {
    fprintf(stderr, "frontend: %s: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  SF_INFO info{};
  file_ = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);  // closes fd on failure too
  if (!file_) {
    fprintf(stderr, "frontend: %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  channels_ = info.channels;
  step_ = static_cast<double>(info.samplerate) / kSampleRate;
  sf_seek(file_, frame, SEEK_SET);
  track_ = track;
  buffered_ = used_ = 0;
  return true;
}

void CdSource::play(const pc::CdCommand& c) {
  stop();
  if (!disc_read_) {
    std::string error;
    disc_read_ = true;
    if (!pc::read_disc(folder_, &disc_, &error)) fprintf(stderr, "frontend: %s\n", error.c_str());
  }
  left_ = static_cast<int64_t>(c.length) * kFramesPerSector;
  playing_ = open_track(c.track, static_cast<int64_t>(c.offset) * kFramesPerSector);
  phase_ = 0;
  // The window starts on the play's first two frames.
  playing_ = playing_ && next_frame(&window_[0], &window_[1]) && next_frame(&window_[2], &window_[3]);
}

bool CdSource::next_frame(float* left, float* right) {
  if (left_ <= 0 || !file_) return false;
  if (used_ == buffered_) {
    buffer_.resize(kBufferFrames * static_cast<size_t>(channels_));
    sf_count_t got = sf_readf_float(file_, buffer_.data(), kBufferFrames);
    // The play goes on into the next track where this one's file ends.
    if (got <= 0 && open_track(track_ + 1, 0)) {
      buffer_.resize(kBufferFrames * static_cast<size_t>(channels_));
      got = sf_readf_float(file_, buffer_.data(), kBufferFrames);
    }
    if (got <= 0) return false;
    buffered_ = static_cast<size_t>(got);
    used_ = 0;
  }
  const float* f = &buffer_[used_++ * static_cast<size_t>(channels_)];
  *left = f[0];
  *right = channels_ > 1 ? f[1] : f[0];
  --left_;
  return true;
}

void CdSource::render(const Block& b, float* out) {
  for (uint32_t f = 0; f < b.frames; ++f) {
    const uint64_t t = b.time_of(f);
    while (const pc::CdCommand* c = commands_.next(t + 1)) {
      if (c->op == pc::kCdPlay && !folder_.empty()) {
        play(*c);
      } else {
        stop();
      }
      commands_.take();
    }
    if (!playing_) continue;
    out[2 * f] += window_[0] + (window_[2] - window_[0]) * static_cast<float>(phase_);
    out[2 * f + 1] += window_[1] + (window_[3] - window_[1]) * static_cast<float>(phase_);
    for (phase_ += step_; phase_ >= 1.0 && playing_; phase_ -= 1.0) {
      window_[0] = window_[2];
      window_[1] = window_[3];
      playing_ = next_frame(&window_[2], &window_[3]);
    }
  }
}

}  // namespace frontend
