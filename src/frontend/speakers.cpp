#include "speakers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pc/timebase.h"

namespace frontend {

namespace {

// 21.3 ms: the device's thread wakes about 47 times a second, and the sound
// plays about 43 ms behind the picture, which a player does not notice.
constexpr uint16_t kFramesPerCallback = 1024;

uint64_t machine_now(const pc::Machine& m) {
  if (m.settings.virtual_time) return __atomic_load_n(&m.virtual_now, __ATOMIC_RELAXED);
  return pc::real_clock(m.real_epoch_ns);
}

}  // namespace

SoundMix::SoundMix(pc::Machine* m)
    : m_(m),
      fm_(&m->streams.fm),
      midi_(&m->streams.midi),
      pcm_(&m->streams.pcm, &m->streams.mixer, m->sound),
      cd_(&m->streams.cd, m->settings.cd_dir) {}

SoundMix::~SoundMix() { wait_for_midi(); }

void SoundMix::wait_for_midi() {
  if (loader_.joinable()) loader_.join();
}

bool SoundMix::midi_wanted() const {
  const auto& ring = m_->streams.midi;
  return m_->sound.mpu_uart ||
         ring.head.load(std::memory_order_acquire) != ring.tail.load(std::memory_order_relaxed);
}

void SoundMix::fill(int16_t* out, uint32_t frames) {
  const Block b = clock_.next(machine_now(*m_), frames);
  mix_.assign(2 * static_cast<size_t>(frames), 0.0f);
  fm_.render(b, mix_.data());
  const Midi midi = this->midi();
  if (midi == Midi::kUnused && midi_wanted()) {
    midi_state_.store(Midi::kLoading, std::memory_order_relaxed);
    loader_ = std::thread([this] {
      std::string error;
      const bool ready = midi_.open(&error);
      if (!ready) fprintf(stderr, "frontend: %s; MIDI music stays silent\n", error.c_str());
      midi_state_.store(ready ? Midi::kReady : Midi::kSilent, std::memory_order_release);
    });
  }
  // Silent, the source still takes the line's bytes in, and drops them.
  if (midi == Midi::kReady || midi == Midi::kSilent) midi_.render(b, mix_.data());
  pcm_.render(b, mix_.data());
  cd_.render(b, mix_.data());
  for (size_t i = 0; i < mix_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
}

Speakers::~Speakers() {
  if (device_) SDL_CloseAudioDevice(device_);
}

bool Speakers::open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kFramesPerCallback;
  want.callback = callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (!device_) {
    *error = SDL_GetError();
    return false;
  }
  // Two callbacks behind the clock: a block is filled only once all its records
  // are in the streams, and the device's own buffer adds about as much again.
  mix_.set_latency(2ull * have.samples * pc::kPitHz / kSampleRate);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Speakers::callback(void* self, uint8_t* stream, int len) {
  Speakers* s = static_cast<Speakers*>(self);
  s->mix_.fill(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(len) / 4);
}

}  // namespace frontend
