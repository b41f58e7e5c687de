#include "fixtures.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qvatest {

Bytes rows_of(std::initializer_list<std::string_view> rows) {
  Bytes data;
  for (std::string_view row : rows) {
    size_t column = 0;
    while (column < row.size()) {
      size_t start = column;
      while (start < row.size() && row[start] == '.') ++start;
      if (start == row.size()) break;
      size_t end = start;
      while (end < row.size() && row[end] != '.') ++end;
      data.push_back(static_cast<uint8_t>(start - column));
      data.push_back(static_cast<uint8_t>(end - start));
      for (size_t i = start; i < end; ++i) data.push_back(static_cast<uint8_t>(row[i]));
      column = end;
    }
    data.push_back(0xFF);
  }
  return data;
}

Bytes record_of(uint8_t height, uint8_t width, const Bytes& rows) {
  Bytes r(4 + rows.size());
  r[0] = static_cast<uint8_t>(rows.size() >> 8);
  r[1] = static_cast<uint8_t>(rows.size());
  r[2] = height;
  r[3] = width;
  std::copy(rows.begin(), rows.end(), r.begin() + 4);
  return r;
}

void FolderTest::SetUp() {
  test::MachineTest::SetUp();
  char tmpl[] = "/tmp/qvaclass-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  folder_ = tmpl;
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
}

void FolderTest::TearDown() {
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
  test::MachineTest::TearDown();
}

void FolderTest::write(const std::string& name, const Bytes& bytes) const {
  std::ofstream out(folder_ + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void DigitFolderTest::SetUp() {
  FolderTest::SetUp();
  Bytes file;
  for (int s = 0; s < 11; ++s) {
    const char c = static_cast<char>(kDigitColour + s);
    const std::string row(3, c);
    const Bytes rec = record_of(3, s == 0 ? 4 : 3, rows_of({row, row, ""}));
    file.insert(file.end(), rec.begin(), rec.end());
  }
  write("digit.qva", file);
}

}  // namespace qvatest
