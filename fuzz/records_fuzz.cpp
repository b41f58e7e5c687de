// The high-score table's record file: read as the table reads it, a new score
// taken from the input's first bytes merged in, and the table written back.
#include <cstdlib>
#include <cstring>

#include "screens/best_records.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("vorlask.rcd", data, size);
  fuzz::Run run;
  fuzz::until_end([&] {
    const RankTable table = ReadRecordFile("vorlask.rcd");
    int32_t score = 0;
    std::memcpy(&score, data, size < sizeof score ? size : sizeof score);
    for (const RankRow& row : MergeRows(table, score)) {
      if (!row.isNew && (row.entry < 0 || row.entry >= kRankRows)) std::abort();
      if (row.rank < 1 || row.rank > kRankRows) std::abort();
    }
    for (const RankEntry& e : table)
      if (e.name[kNameLength] != 0) std::abort();
    WriteRecordFile("vorlask.rcd", table);
  });
  return 0;
}
