#include "midi_source.h"

namespace frontend {

namespace {

// General MIDI soundfonts of Debian's packages, the players' first.
constexpr const char* kSoundfonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

constexpr double kGain = 0.5;

// With no voice sounding for this long (the reverb's tail has died away) and no
// message, the synthesiser is not run.
constexpr uint32_t kIdleFrames = 2 * kSampleRate;

}  // namespace

MidiSource::MidiSource(pc::SoundRing<pc::MidiByte, 32768>* ring) : bytes_(ring) {}

MidiSource::~MidiSource() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool MidiSource::open(std::string* error) {
  // FluidSynth's own notes (a soundfont not found where it was looked for) would
  // go to the player's terminal; what matters is said once, by the caller.
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings_, "synth.gain", kGain);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) {
    *error = "FluidSynth cannot start";
    return false;
  }
  for (const char* path : kSoundfonts)
    if (fluid_is_soundfont(path) && fluid_synth_sfload(synth_, path, 1) != FLUID_FAILED) return true;
  delete_fluid_synth(synth_);
  synth_ = nullptr;
  *error = "no General MIDI soundfont (the package fluid-soundfont-gm)";
  return false;
}

void MidiSource::render(const Block& b, float* out) {
  render_in_order(
      bytes_, b, out, [this](float* o, uint32_t n) { generate(o, n); },
      [this](const pc::MidiByte& byte) {
        messages_.clear();
        parser_.feed(byte.value, &messages_);
        for (const MidiMessage& m : messages_) send(m);
      });
}

void MidiSource::send(const MidiMessage& m) {
  if (!synth_) return;
  quiet_ = 0;
  const int channel = m.status & 0x0F;
  switch (m.status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth_, channel, m.data[0]);
      break;
    case 0x90:
      if (m.data[1]) {
        fluid_synth_noteon(synth_, channel, m.data[0], m.data[1]);
      } else {
        fluid_synth_noteoff(synth_, channel, m.data[0]);
      }
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth_, channel, m.data[0], m.data[1]);
      break;
    case 0xB0:
      fluid_synth_cc(synth_, channel, m.data[0], m.data[1]);
      break;
    case 0xC0:
      fluid_synth_program_change(synth_, channel, m.data[0]);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth_, channel, m.data[0]);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth_, channel, m.data[0] | (m.data[1] << 7));
      break;
    default:
      if (m.status == 0xF0) {
        fluid_synth_sysex(synth_, reinterpret_cast<const char*>(m.sysex.data()),
                          static_cast<int>(m.sysex.size()), nullptr, nullptr, nullptr, 0);
      } else if (m.status == 0xFF) {
        fluid_synth_system_reset(synth_);
      }
      break;
  }
}

void MidiSource::generate(float* out, uint32_t frames) {
  if (!synth_ || frames == 0 || quiet_ >= kIdleFrames) return;
  quiet_ = fluid_synth_get_active_voice_count(synth_) > 0 ? 0 : quiet_ + frames;
  left_.resize(frames);
  right_.resize(frames);
  fluid_synth_write_float(synth_, static_cast<int>(frames), left_.data(), 0, 1, right_.data(), 0, 1);
  for (uint32_t i = 0; i < frames; ++i) {
    out[2 * i] += left_[i];
    out[2 * i + 1] += right_[i];
  }
}

}  // namespace frontend
