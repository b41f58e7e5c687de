// Building the in-memory FM song from its file and its instruments from the bank.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pc/dosfile.h"
#include "pc/farheap.h"
#include "sound/convert.h"
#include "sound/rol.h"

namespace sound {

namespace {

// Little-endian reads that remember a short read; what was not read is zeros.
class Reader {
 public:
  explicit Reader(FILE* f) : f_(f) {}
  bool ok() const { return ok_; }
  void seek(uint32_t at) {
    if (ok_ && fseek(f_, static_cast<long>(at), SEEK_SET) != 0) ok_ = false;
  }
  void skip(long n) {
    if (ok_ && fseek(f_, n, SEEK_CUR) != 0) ok_ = false;
  }
  void bytes(void* p, size_t n) {
    if (!ok_ || fread(p, 1, n, f_) != n) {
      ok_ = false;
      memset(p, 0, n);
    }
  }
  uint16_t u16() {
    uint8_t b[2];
    bytes(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
  }
  uint32_t u32() { return u16() | (static_cast<uint32_t>(u16()) << 16); }
  float f32() {
    const uint32_t bits = u32();
    float v;
    memcpy(&v, &bits, sizeof v);
    return v;
  }

 private:
  FILE* f_;
  bool ok_ = true;
};

// Far blocks for the song's lists; a list of nothing needs no block.
class Lists {
 public:
  template <typename T>
  T* take(uint32_t count) {
    if (count == 0) return nullptr;
    T* p = static_cast<T*>(pc::farcalloc(count, sizeof(T)));
    if (!p) failed_ = true;
    return p;
  }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

using Name = std::array<char, kTimbreName>;

// Instrument names compare in capitals, up to the first zero or the ninth byte.
int compare_names(const char* a, const char* b) {
  for (int i = 0; i < kTimbreName; ++i) {
    const int ca = toupper(static_cast<unsigned char>(a[i]));
    const int cb = toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}

void read_voice(Reader& r, Lists& lists, RolSong* s, int v, std::vector<Name>* names) {
  r.skip(15);
  const uint16_t end = r.u16();
  s->voiceEnd[v] = end;
  std::vector<int16_t> notes;
  for (uint32_t sum = 0; sum < end && r.ok();) {
    const int16_t note = static_cast<int16_t>(r.u16());
    const uint16_t duration = r.u16();
    notes.push_back(note);
    notes.push_back(static_cast<int16_t>(sum));
    sum += duration;
  }
  s->noteCount[v] = static_cast<uint16_t>(notes.size() / 2);
  s->notes[v] = lists.take<int16_t>(static_cast<uint32_t>(notes.size()));
  if (s->notes[v]) std::copy(notes.begin(), notes.end(), s->notes[v]);
  if (end > s->songEnd) s->songEnd = end;

  r.skip(15);
  const uint16_t timbres = r.u16();
  s->timbreCount[v] = timbres;
  s->timbreTick[v] = lists.take<int16_t>(timbres);
  s->timbreIndex[v] = lists.take<int16_t>(timbres);
  names->assign(timbres, Name{});
  for (uint16_t j = 0; j < timbres && r.ok(); ++j) {
    const int16_t tick = static_cast<int16_t>(r.u16());
    if (s->timbreTick[v]) s->timbreTick[v][j] = tick;
    r.bytes((*names)[j].data(), kTimbreName);
    r.skip(3);
  }

  const struct {
    int16_t** list;
    uint16_t* count;
    double scale;
  } tracks[] = {{&s->volumes[v], &s->volumeCount[v], 127.0},
                {&s->pitches[v], &s->pitchCount[v], 8192.0}};
  for (const auto& t : tracks) {
    r.skip(15);
    *t.count = r.u16();
    *t.list = lists.take<int16_t>(2u * *t.count);
    for (uint16_t j = 0; j < *t.count && r.ok(); ++j) {
      const int16_t tick = static_cast<int16_t>(r.u16());
      const float value = r.f32();
      if (!*t.list) continue;
      (*t.list)[2 * j] = tick;
      (*t.list)[2 * j + 1] = truncate_to<int16_t>(value * t.scale);  // exact in double
    }
  }
}

// One index per distinct name (without regard to case), in order of appearance.
void index_timbres(Lists& lists, RolSong* s, const std::vector<std::vector<Name>>& names) {
  std::vector<const char*> firsts;
  for (int v = 0; v < s->voiceCount; ++v) {
    for (uint16_t j = 0; j < s->timbreCount[v]; ++j) s->timbreIndex[v][j] = -1;
  }
  for (int v = 0; v < s->voiceCount; ++v) {
    for (uint16_t j = 0; j < s->timbreCount[v]; ++j) {
      if (s->timbreIndex[v][j] >= 0) continue;
      const int16_t index = static_cast<int16_t>(firsts.size());
      firsts.push_back(names[v][j].data());
      for (int w = v; w < s->voiceCount; ++w)
        for (uint16_t k = 0; k < s->timbreCount[w]; ++k)
          if (s->timbreIndex[w][k] < 0 && compare_names(names[w][k].data(), names[v][j].data()) == 0)
            s->timbreIndex[w][k] = index;
    }
  }
  s->timbreTotal = static_cast<int16_t>(firsts.size());
  s->timbreNames = lists.take<char>(static_cast<uint32_t>(firsts.size()) * kTimbreName);
  s->timbres = lists.take<int16_t>(static_cast<uint32_t>(firsts.size()) * kTimbreParams);
  if (!s->timbreNames) return;
  for (size_t i = 0; i < firsts.size(); ++i) memcpy(s->timbreNames + i * kTimbreName, firsts[i], kTimbreName);
}

// The bank's entry of that name, found by binary search of its sorted name list.
bool find_in_bank(FILE* f, uint16_t entries, uint32_t names, const char* name, uint16_t* data_index) {
  int32_t low = 0, high = static_cast<int32_t>(entries) - 1;
  while (low <= high) {
    const int32_t probe = (low + high) / 2;
    Reader r(f);
    char entry[kTimbreName];
    r.seek(names + 12u * static_cast<uint32_t>(probe) + 3);
    r.bytes(entry, sizeof entry);
    if (!r.ok()) return false;
    const int c = compare_names(name, entry);
    if (c == 0) {
      r.seek(names + 12u * static_cast<uint32_t>(probe));
      *data_index = r.u16();
      return r.ok();
    }
    if (c < 0) {
      high = probe - 1;
    } else {
      low = probe + 1;
    }
  }
  return false;
}

}  // namespace

int16_t loadBNK(const char* bank_file, RolSong* song) {
  if (!song || !song->timbres) return 0;
  FILE* f = pc::fopen(bank_file, "rb");
  if (!f) return 0;
  Reader header(f);
  header.seek(8);
  const uint16_t entries = header.u16();
  header.seek(12);
  const uint32_t names = header.u32();
  const uint32_t data = header.u32();
  for (int16_t i = 0; header.ok() && i < song->timbreTotal; ++i) {
    uint16_t d = 0;
    if (!find_in_bank(f, entries, names, song->timbreNames + i * kTimbreName, &d)) continue;
    Reader r(f);
    uint8_t params[kTimbreParams];
    r.seek(data + 30u * d + 2);
    r.bytes(params, sizeof params);
    if (!r.ok()) continue;
    for (int k = 0; k < kTimbreParams; ++k) song->timbres[i * kTimbreParams + k] = params[k];
  }
  fclose(f);
  return 0;
}

int16_t loadROL(const char* song_file, const char* bank_file, RolSong** song) {
  *song = nullptr;
  RolSong* s = static_cast<RolSong*>(pc::farcalloc(1, sizeof(RolSong)));
  if (!s) return 0;
  FILE* f = pc::fopen(song_file, "rb");
  if (!f) {
    pc::farfree(s);
    return 0;
  }
  Reader r(f);
  Lists lists;
  r.seek(44);
  s->ticksPerBeat = static_cast<int16_t>(r.u16());
  r.seek(53);
  uint8_t mode = 0;
  r.bytes(&mode, 1);
  s->percussive = mode == 0 ? 1 : 0;
  s->voiceCount = s->percussive ? 11 : 9;
  r.seek(197);
  s->baseTempo = truncate_to<int16_t>(r.f32());
  s->tempoCount = r.u16();
  s->tempos = lists.take<int16_t>(2u * s->tempoCount);
  for (uint16_t j = 0; j < s->tempoCount && r.ok(); ++j) {
    const int16_t tick = static_cast<int16_t>(r.u16());
    const float multiplier = r.f32();
    if (!s->tempos) continue;
    s->tempos[2 * j] = tick;
    // In double the product is exact: a single would round 35.999999 up to 36.
    s->tempos[2 * j + 1] = truncate_to<int16_t>(s->baseTempo * static_cast<double>(multiplier));
  }
  std::vector<std::vector<Name>> names(static_cast<size_t>(s->voiceCount));
  for (int v = 0; v < s->voiceCount && r.ok() && !lists.failed(); ++v) read_voice(r, lists, s, v, &names[v]);
  fclose(f);
  if (r.ok() && !lists.failed()) index_timbres(lists, s, names);
  if (!r.ok() || lists.failed()) {
    freeROL(s);
    return 0;
  }
  s->tempo = s->baseTempo;  // until the song's first tempo event
  *song = s;
  return loadBNK(bank_file, s);
}

}  // namespace sound
