// The composer: two two-bar motifs, A and B, heard as A B A B over the chords
// and ending on the key note, a counter-melody of chord notes, a bass on the
// chords' roots and a drum pattern, each by the mood.
#include <algorithm>
#include <vector>

#include "music/style.h"

namespace music {

namespace {

constexpr int kMotifSteps = 2 * kStepsPerBar;

// The same numbers for the same seed on every run.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  int roll(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t state_;
};

// The note of a scale degree (any integer, 7 an octave up) in the key.
uint8_t note_of(const Style& s, int degree) {
  static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  const int step = degree - 7 * octave;
  return static_cast<uint8_t>(s.tonic + 12 * octave + (s.minor ? kMinor : kMajor)[step]);
}

int chord_of(const Style& s, int bar) { return s.chords[static_cast<size_t>(bar % 4)]; }

// A motif note: where it starts in the motif, how long, and its degree above
// the chord of the bar it starts in.
struct MotifNote {
  int start, length, degree;
};

std::vector<MotifNote> make_motif(const Style& s, Dice& dice) {
  static const std::vector<int> kLengths[] = {{4, 4, 2, 6, 8}, {2, 2, 4, 2, 3, 1}, {1, 2, 2, 1, 3, 2}};
  const std::vector<int>& lengths = kLengths[static_cast<int>(s.mood)];
  std::vector<MotifNote> motif;
  int degree = 2 * dice.roll(3);  // a chord note to begin on
  for (int at = 0; at < kMotifSteps;) {
    const int length =
        std::min(lengths[static_cast<size_t>(dice.roll(static_cast<int>(lengths.size())))], kMotifSteps - at);
    if (at == 0 || dice.roll(6) != 0) motif.push_back({at, length, degree});
    at += length;
    degree = std::clamp(degree + dice.roll(5) - 2, -2, 9);
  }
  return motif;
}

void add(std::vector<Note>* part, int start, int length, uint8_t pitch, uint8_t velocity) {
  part->push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(length), pitch, velocity});
}

void write_lead(const Style& s, Dice& dice, Score* score) {
  const std::vector<MotifNote> motifs[2] = {make_motif(s, dice), make_motif(s, dice)};
  const int phrases = s.bars / 2;
  for (int p = 0; p < phrases; ++p) {
    const std::vector<MotifNote>& motif = motifs[p % 2];
    const int lift = p >= 4 && p % 2 == 0 ? 2 : 0;  // the second half's A a third higher
    for (size_t i = 0; i < motif.size(); ++i) {
      const MotifNote& m = motif[i];
      const int start = p * kMotifSteps + m.start;
      const bool last = p == phrases - 1 && i + 1 == motif.size();
      const int degree = last ? 0 : chord_of(s, start / kStepsPerBar) + m.degree + lift;
      const int length = last ? kMotifSteps - m.start : m.length;
      const uint8_t accent = start % kStepsPerBeat == 0 ? 110 : 96;
      add(&score->parts[kLead], start, length, note_of(s, degree), accent);
    }
  }
}

void write_counter(const Style& s, Score* score) {
  static constexpr int kArpeggio[4] = {0, 2, 4, 2};
  for (int bar = 0; bar < s.bars; ++bar) {
    const int chord = chord_of(s, bar) - 7, at = bar * kStepsPerBar;
    switch (s.mood) {
      case Mood::kCalm:
        add(&score->parts[kCounter], at, kStepsPerBar, note_of(s, chord + 2), 70);
        break;
      case Mood::kDrive:
        add(&score->parts[kCounter], at, 8, note_of(s, chord + 2), 72);
        add(&score->parts[kCounter], at + 8, 8, note_of(s, chord + 4), 72);
        break;
      case Mood::kBoss:
        for (int beat = 0; beat < 4; ++beat)
          add(&score->parts[kCounter], at + 4 * beat, 4, note_of(s, chord + kArpeggio[beat]), 76);
        break;
    }
  }
}

void write_bass(const Style& s, Score* score) {
  for (int bar = 0; bar < s.bars; ++bar) {
    const int root = chord_of(s, bar) - 14, at = bar * kStepsPerBar;
    std::vector<Note>* bass = &score->parts[kBass];
    switch (s.mood) {
      case Mood::kCalm:
        add(bass, at, 8, note_of(s, root), 90);
        add(bass, at + 8, 8, note_of(s, root + 4), 84);
        break;
      case Mood::kDrive:
        for (int e = 0; e < 8; ++e)
          add(bass, at + 2 * e, 2, note_of(s, root + (e % 4 == 3 ? 7 : 0)), e % 2 ? 80 : 96);
        break;
      case Mood::kBoss:
        for (int beat = 0; beat < 4; ++beat) {
          const int degree = beat == 3 ? root + 4 : root;
          add(bass, at + 4 * beat, 1, note_of(s, degree), 100);
          add(bass, at + 4 * beat + 1, 1, note_of(s, degree), 80);
          add(bass, at + 4 * beat + 2, 2, note_of(s, degree), 90);
        }
        break;
    }
  }
}

void write_drums(const Style& s, Score* score) {
  struct Pattern {
    uint16_t kick, snare, hat;  // one bit a step of the bar, step 0 the lowest
  };
  static constexpr Pattern kPatterns[] = {
      {0x0101, 0x1010, 0x4444}, {0x0541, 0x1010, 0x5555}, {0x5111, 0x9010, 0xFFFF}};
  const Pattern& p = kPatterns[static_cast<int>(s.mood)];
  for (int bar = 0; bar < s.bars; ++bar) {
    for (int step = 0; step < kStepsPerBar; ++step) {
      const auto at = static_cast<uint16_t>(bar * kStepsPerBar + step);
      if (step == 0 && bar % 4 == 0) score->drums.push_back({at, Drum::kCrash, 100});
      if (p.kick >> step & 1) score->drums.push_back({at, Drum::kKick, 110});
      if (p.snare >> step & 1) score->drums.push_back({at, Drum::kSnare, 100});
      if (p.hat >> step & 1)
        score->drums.push_back({at, Drum::kHat, static_cast<uint8_t>(step % 4 ? 60 : 80)});
    }
  }
}

}  // namespace

Score compose(const Style& style) {
  Score score;
  score.bpm = style.bpm;
  score.steps = static_cast<uint16_t>(style.bars * kStepsPerBar);
  score.instruments = style.instruments;
  Dice dice(style.seed);
  write_lead(style, dice, &score);
  write_counter(style, &score);
  write_bass(style, &score);
  write_drums(style, &score);
  return score;
}

}  // namespace music
