#include "sprite_writer.h"

#include <algorithm>
#include <cassert>

#include "qvaclass/sprite_format.h"

namespace datagen {

namespace {

void encode_row(const Image& picture, int y, Bytes& rows) {
  int column = 0;  // where the last run ended
  int x = 0;
  while (true) {
    while (x < picture.width() && picture.at(x, y) == kClear) ++x;
    if (x == picture.width()) break;
    int end = x;
    while (end < picture.width() && picture.at(end, y) != kClear && end - x < qva::kMaxCount) ++end;
    assert(x - column <= qva::kMaxSkip);
    rows.push_back(static_cast<uint8_t>(x - column));
    rows.push_back(static_cast<uint8_t>(end - x));
    for (int i = x; i < end; ++i) rows.push_back(static_cast<uint8_t>(picture.at(i, y)));
    column = x = end;
  }
  rows.push_back(qva::kRowEnd);
}

}  // namespace

Bytes sprite_record(const Image& picture, int width_byte) {
  assert(picture.width() <= 255 && picture.height() < 255 && width_byte <= 255);
  Bytes rows;
  for (int y = 0; y < picture.height(); ++y) encode_row(picture, y, rows);
  rows.push_back(qva::kRowEnd);  // the row the callers leave undrawn
  assert(rows.size() < 0x8000);
  Bytes record(qva::kRecordHeader + rows.size());
  qva::pack_header(qva::RecordHeader{static_cast<uint16_t>(rows.size()),
                                     static_cast<uint8_t>(picture.height() + 1),
                                     static_cast<uint8_t>(width_byte)},
                   record.data());
  std::copy(rows.begin(), rows.end(), record.begin() + qva::kRecordHeader);
  return record;
}

void append(Bytes& file, const Bytes& record) { file.insert(file.end(), record.begin(), record.end()); }

}  // namespace datagen
