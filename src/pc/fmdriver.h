// The FM driver kit: the calls an FM song player makes, written on the FM chip's
// registers.
//
// Voices: in melodic mode 9 (one per channel); in percussive mode 11: voices 0..5
// melodic on channels 0..5, then bass drum (6, both operators of channel 6),
// snare drum (7), tom-tom (8), cymbal (9) and hi-hat (10), each one operator of
// channels 7 and 8. The snare and the hi-hat sound at channel 7's pitch, the
// tom-tom and the cymbal at channel 8's; the snare's and the tom-tom's notes set
// them, and percussive mode starts them at the kit's usual pitches: the tom-tom at
// note 24, the snare 7 semitones above.
//
// A timbre is 28 parameters: 13 for operator 0 (the modulator), 13 for operator 1
// (the carrier), then the two operators' wave selects. The 13 of an operator, in
// order: key scale level, frequency multiple, feedback, attack, sustain level,
// sustaining (1: hold at the sustain level), decay, release, output level (0
// loudest, 63 quietest), amplitude vibrato, frequency vibrato, key scale rate,
// connection (1: operator 0 modulates operator 1; 0: both sound). Feedback and
// connection are read from operator 0. The one-operator percussion voices take
// operator 0's parameters. A timbre of zeros is silent (attack 0 never rises).
//
// Notes: semitones, 60 = middle C (261.6 Hz). Pitch: 0..16383, 8192 plays the note
// as it is, the ends bend it by two semitones down or up. Volume: 0..127, scaling
// the output level of the operators that sound.
#pragma once
#include <cstdint>

namespace pc {

inline constexpr int kTimbreParams = 28;
inline constexpr int kFmVoices = 11;

// Finds the chip at port (388h) by its timers and brings it to a silent melodic
// state: every voice off, full volume, no bend. Returns 1 when the chip answered.
int16_t SoundColdInit(uint16_t port);
// 1: percussive mode (11 voices); 0: melodic (9 voices). All notes stop.
void SetMode(int16_t percussive);
void SetVoiceTimbre(int16_t voice, const int16_t* params);
void SetVoiceVolume(int16_t voice, int16_t volume);
void SetVoicePitch(int16_t voice, int16_t pitch);
void NoteOn(int16_t voice, int16_t note);
void NoteOff(int16_t voice);

}  // namespace pc
