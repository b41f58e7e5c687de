/*
 * Works out from the game's own files what a screen should show, and runs a program to capture
 * what it does show. Raw bytes come in through game_file; Animation and records split them into
 * pictures and sprites, and the drawing and colour helpers turn those into pixels to compare with
 * snapshots. run supplies the snapshots and the log, which untimed and time_of then take apart.
 */
#include "expected.h"

#include <fstream>
#include <sstream>

#include "qvaclass/sprite_format.h"
#include "screens/delta.h"
#include "screens/graphic_library.h"
#include "support/png_reader.h"

namespace briefing_test {

Bytes game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  return Bytes(bytes.begin(), bytes.end());
}

Animation::Animation(const std::string& name) : file_(game_file(name)) {
  // A file too short for the count has no frames, and one too short for the header leaves the
  // palette empty.
  frames_ = file_.size() >= 2 ? file_[0] | file_[1] << 8 : 0;
  if (file_.size() >= static_cast<size_t>(delta::kHeaderBytes))
    palette_.assign(file_.begin() + 2, file_.begin() + delta::kHeaderBytes);
}

Bytes Animation::picture(int steps) const {
  Bytes p(delta::kPictureBytes, 0);
  size_t at = delta::kHeaderBytes;
  for (int k = 0; k < steps; ++k) {
    // The picture is not cleared at the wrap: with 3 frames, the fourth step decodes the first
    // frame over the third. Any steps above 0 need at least one frame, since frames_ is the
    // divisor.
    if (k % frames_ == 0) at = delta::kHeaderBytes;
    delta::decode(p.data(), [&] { return at < file_.size() ? file_[at++] : -1; });
  }
  return p;
}

std::vector<Record> records(const std::string& name) {
  const Bytes file = game_file(name);
  std::vector<Record> out;
  for (size_t at = 0; at + qva::kRecordHeader <= file.size();) {
    const qva::RecordHeader h = qva::parse_header(&file[at]);
    at += qva::kRecordHeader;
    out.push_back(Record{h.height, h.width, Bytes(file.begin() + static_cast<long>(at),
                                                  file.begin() + static_cast<long>(at + h.length))});
    at += h.length;
  }
  return out;
}

void draw(const Record& r, int x, int y, Bytes& picture) {
  screens::GraphicLibrary gr;
  gr.PutSprite(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(r.width - 1),
               static_cast<int16_t>(r.height - 1), r.rows.data(), picture.data());
}

Bytes alone(const Record& r, int x, int y) {
  Bytes p(delta::kPictureBytes, 255);
  draw(r, x, y, p);
  return p;
}

// A colour takes three palette bytes: colour 5 reads bytes 15, 16 and 17.
std::vector<uint8_t> rgb(const Bytes& picture, const Bytes& palette) {
  std::vector<uint8_t> out;
  for (uint8_t c : picture)
    for (int k = 0; k < 3; ++k) out.push_back(pc::dac_to_8bit(palette[3 * c + k] >> qva::kDacShift));
  return out;
}

// Pixel 7 of the mask stands for values 21 to 23 of rgb. Positions are lost in the result, so both
// sides of a comparison need the same mask.
std::vector<uint8_t> masked(const std::vector<uint8_t>& rgb, const Bytes& mask) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < mask.size(); ++i)
    if (mask[i] != 255) out.insert(out.end(), rgb.begin() + static_cast<long>(3 * i), rgb.begin() + static_cast<long>(3 * i + 3));
  return out;
}

Outcome run(const test::GameFolder& f, const std::string& keys, const Words& program, const std::vector<int>& snap_ms,
        int limit_ms) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--keys", f.file("keys.txt"), "--capture", f.file("cap")};
  for (size_t i = 0; i < snap_ms.size(); ++i)
    args.insert(args.end(), {"--snap", std::to_string(snap_ms[i]) + ":" + f.file("s" + std::to_string(i) + ".png")});
  // A limit of 0 or less leaves the option out.
  if (limit_ms > 0) args.insert(args.end(), {"--limit-ms", std::to_string(limit_ms)});
  args.insert(args.end(), program.begin(), program.end());
  Outcome r;
  r.result = f.pcrun(args);
  for (size_t i = 0; i < snap_ms.size(); ++i) r.snaps.push_back(test::read_png(f.file("s" + std::to_string(i) + ".png")));
  r.exec_log = f.exists("cap/exec.log") ? f.read("cap/exec.log") : "";
  return r;
}

std::vector<std::string> untimed(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  // A line without a space is kept whole: find gives npos, and npos + 1 wraps to 0.
  for (std::string line; std::getline(in, line);) out.push_back(line.substr(line.find(' ') + 1));
  return out;
}

// The first line containing the text counts, and the number before its first space is the time; -1
// means no line matched.
long long time_of(const std::string& log, const std::string& what) {
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find(what) != std::string::npos) return std::stoll(line.substr(0, line.find(' ')));
  return -1;
}

}  // namespace briefing_test
