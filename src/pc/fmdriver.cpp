#include "pc/fmdriver.h"

#include <cmath>

#include "pc/clock.h"
#include "pc/context.h"
#include "pc/ports.h"

namespace pc {

namespace {

// Parameters of an operator within a timbre.
enum Param {
  kKsl, kMulti, kFeedback, kAttack, kSustainLevel, kSustaining, kDecay, kRelease, kLevel,
  kAm, kVib, kKsr, kConnection, kOperatorParams
};
constexpr int kWave0 = 26;

constexpr int kMelodicVoices = 9;
constexpr int kBassDrum = 6;
constexpr uint8_t kRhythmOn = 0x20;
// Rhythm register bits of the voices 6..10.
constexpr uint8_t kRhythmBit[5] = {0x10, 0x08, 0x04, 0x02, 0x01};
// The one operator of the voices 7..10 and the channel whose pitch they take.
constexpr uint8_t kPercussionSlot[4] = {0x14, 0x12, 0x15, 0x11};
constexpr int kPercussionChannel[4] = {7, 8, 8, 7};
// Operator 0's slot of each channel; operator 1's is 3 further.
constexpr uint8_t kChannelSlot[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};

// The pitches percussive mode starts the tom-tom's and the snare's channels at,
// which the cymbal and the hi-hat sound at until those drums play.
constexpr int16_t kTomTomNote = 24;
constexpr int16_t kSnareAboveTomTom = 7;

constexpr int16_t kNoBend = 8192;
constexpr double kChipClockHz = 49716.0;  // the chip's sample rate: 14.318 MHz / 288

struct Voice {
  int16_t timbre[kTimbreParams] = {};
  int16_t volume = 127;
  int16_t pitch = kNoBend;
  int16_t note = 60;
  bool on = false;
};

struct Kit {
  uint16_t port = 0x388;
  bool percussive = false;
  uint8_t rhythm = 0;
  Voice voices[kFmVoices];
};

Kit& kit() {
  static Kit k;
  return k;
}

void write(uint8_t reg, uint8_t value) {
  outportb(kit().port, reg);
  outportb(static_cast<uint16_t>(kit().port + 1), value);
}

int voice_count() { return kit().percussive ? kFmVoices : kMelodicVoices; }
bool valid(int16_t voice) { return voice >= 0 && voice < voice_count(); }
// A voice with both operators of its own channel.
bool two_operators(int voice) { return !kit().percussive || voice <= kBassDrum; }
// The channel whose frequency a voice's notes set (-1: the voice sets none).
int pitch_channel(int voice) {
  if (two_operators(voice)) return voice;
  return voice == 7 || voice == 8 ? kPercussionChannel[voice - 7] : -1;
}

uint8_t level(const int16_t* op, bool sounds, int16_t volume) {
  const int tl = op[kLevel] & 63;
  return static_cast<uint8_t>(sounds ? 63 - (63 - tl) * volume / 127 : tl);
}

void write_operator(uint8_t slot, const int16_t* op, int16_t wave, bool sounds, int16_t volume) {
  write(static_cast<uint8_t>(0x20 + slot),
        static_cast<uint8_t>((op[kAm] ? 0x80 : 0) | (op[kVib] ? 0x40 : 0) |
                             (op[kSustaining] ? 0x20 : 0) | (op[kKsr] ? 0x10 : 0) |
                             (op[kMulti] & 15)));
  write(static_cast<uint8_t>(0x40 + slot),
        static_cast<uint8_t>(((op[kKsl] & 3) << 6) | level(op, sounds, volume)));
  write(static_cast<uint8_t>(0x60 + slot),
        static_cast<uint8_t>(((op[kAttack] & 15) << 4) | (op[kDecay] & 15)));
  write(static_cast<uint8_t>(0x80 + slot),
        static_cast<uint8_t>(((op[kSustainLevel] & 15) << 4) | (op[kRelease] & 15)));
  write(static_cast<uint8_t>(0xE0 + slot), static_cast<uint8_t>(wave & 3));
}

// Operator 0 sounds by itself only when the operators are connected side by side.
bool additive(const Voice& v) { return v.timbre[kConnection] == 0; }

void write_levels(int voice) {
  const Voice& v = kit().voices[voice];
  if (!two_operators(voice)) {
    const uint8_t slot = kPercussionSlot[voice - 7];
    write(static_cast<uint8_t>(0x40 + slot),
          static_cast<uint8_t>(((v.timbre[kKsl] & 3) << 6) | level(v.timbre, true, v.volume)));
    return;
  }
  const uint8_t slot = kChannelSlot[voice];
  const int16_t* op1 = v.timbre + kOperatorParams;
  write(static_cast<uint8_t>(0x40 + slot),
        static_cast<uint8_t>(((v.timbre[kKsl] & 3) << 6) | level(v.timbre, additive(v), v.volume)));
  write(static_cast<uint8_t>(0x43 + slot),
        static_cast<uint8_t>(((op1[kKsl] & 3) << 6) | level(op1, true, v.volume)));
}

void write_pitch(int channel, const Voice& v, bool key) {
  const double semitones = v.note - 69 + (v.pitch - kNoBend) / 4096.0;
  const double hz = 440.0 * std::exp2(semitones / 12.0);
  int block = 0;
  long fnum = std::lround(hz * (1 << 20) / kChipClockHz);
  while (fnum > 1023 && block < 7) {
    ++block;
    fnum = std::lround(hz * (1 << (20 - block)) / kChipClockHz);
  }
  if (fnum > 1023) fnum = 1023;
  write(static_cast<uint8_t>(0xA0 + channel), static_cast<uint8_t>(fnum & 0xFF));
  write(static_cast<uint8_t>(0xB0 + channel),
        static_cast<uint8_t>((key ? 0x20 : 0) | (block << 2) | ((fnum >> 8) & 3)));
}

void write_rhythm() { write(0xBD, kit().rhythm); }

// The chip's timer 1 set to overflow at once must raise its flag within 80 us.
bool detect() {
  const uint16_t port = kit().port;
  write(0x04, 0x60);
  write(0x04, 0x80);
  const uint8_t before = inportb(port) & 0xE0;
  write(0x02, 0xFF);
  write(0x04, 0x21);
  Timebase& tb = ctx().timebase;
  const uint64_t until = tb.now() + kPitHz / 10000;  // 100 us
  while (tb.now() < until) tb.idle();
  const uint8_t after = inportb(port) & 0xE0;
  write(0x04, 0x60);
  write(0x04, 0x80);
  return before == 0x00 && after == 0xC0;
}

}  // namespace

int16_t SoundColdInit(uint16_t port) {
  Kit& k = kit();
  k.port = port;
  const bool found = detect();
  for (int reg = 0x01; reg <= 0xF5; ++reg) write(static_cast<uint8_t>(reg), 0);
  write(0x01, 0x20);  // let the operators choose their waves
  k.percussive = false;
  k.rhythm = 0;
  for (Voice& v : k.voices) v = Voice{};
  return found ? 1 : 0;
}

void SetMode(int16_t percussive) {
  Kit& k = kit();
  k.percussive = percussive != 0;
  for (int ch = 0; ch < kMelodicVoices; ++ch) write(static_cast<uint8_t>(0xB0 + ch), 0);
  for (Voice& v : k.voices) v.on = false;
  k.rhythm = k.percussive ? kRhythmOn : 0;
  write_rhythm();
  if (!k.percussive) return;
  constexpr int kSnare = 7, kTomTom = 8;
  k.voices[kTomTom].note = kTomTomNote;
  k.voices[kSnare].note = kTomTomNote + kSnareAboveTomTom;
  for (int voice : {kSnare, kTomTom}) write_pitch(pitch_channel(voice), k.voices[voice], false);
}

void SetVoiceTimbre(int16_t voice, const int16_t* params) {
  if (!valid(voice)) return;
  Voice& v = kit().voices[voice];
  for (int i = 0; i < kTimbreParams; ++i) v.timbre[i] = params[i];
  if (!two_operators(voice)) {
    write_operator(kPercussionSlot[voice - 7], v.timbre, v.timbre[kWave0], true, v.volume);
    return;
  }
  const uint8_t slot = kChannelSlot[voice];
  write_operator(slot, v.timbre, v.timbre[kWave0], additive(v), v.volume);
  write_operator(static_cast<uint8_t>(slot + 3), v.timbre + kOperatorParams, v.timbre[kWave0 + 1],
                 true, v.volume);
  write(static_cast<uint8_t>(0xC0 + voice),
        static_cast<uint8_t>(((v.timbre[kFeedback] & 7) << 1) | (additive(v) ? 1 : 0)));
}

void SetVoiceVolume(int16_t voice, int16_t volume) {
  if (!valid(voice)) return;
  kit().voices[voice].volume = volume < 0 ? 0 : volume > 127 ? 127 : volume;
  write_levels(voice);
}

void SetVoicePitch(int16_t voice, int16_t pitch) {
  if (!valid(voice)) return;
  Voice& v = kit().voices[voice];
  v.pitch = pitch < 0 ? 0 : pitch;
  const int channel = pitch_channel(voice);
  if (v.on && channel >= 0) write_pitch(channel, v, !kit().percussive || voice < kBassDrum);
}

void NoteOn(int16_t voice, int16_t note) {
  if (!valid(voice)) return;
  Voice& v = kit().voices[voice];
  v.note = note;
  v.on = true;
  const int channel = pitch_channel(voice);
  if (!kit().percussive || voice < kBassDrum) {
    write_pitch(channel, v, true);
    return;
  }
  if (channel >= 0) write_pitch(channel, v, false);
  kit().rhythm |= kRhythmBit[voice - kBassDrum];
  write_rhythm();
}

void NoteOff(int16_t voice) {
  if (!valid(voice)) return;
  Voice& v = kit().voices[voice];
  const bool was_on = v.on;
  v.on = false;
  if (!kit().percussive || voice < kBassDrum) {
    if (was_on) write_pitch(voice, v, false);
    return;
  }
  const uint8_t bit = kRhythmBit[voice - kBassDrum];
  if (!(kit().rhythm & bit)) return;
  kit().rhythm &= static_cast<uint8_t>(~bit);
  write_rhythm();
}

}  // namespace pc
