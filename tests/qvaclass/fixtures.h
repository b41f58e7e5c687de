// Sprite records and files written by the tests themselves, and a machine with
// a folder of its own as the current folder.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/machine_fixture.h"

namespace qvatest {

using Bytes = std::vector<uint8_t>;

// Row data from pictures: '.' leaves a pixel alone, any other character is a
// pixel whose byte is the character's code. Each row is ended by FFh.
Bytes rows_of(std::initializer_list<std::string_view> rows);
// A whole record: length (high byte first), height and width bytes, data.
Bytes record_of(uint8_t height, uint8_t width, const Bytes& rows);

// A machine, run from a new temporary folder (removed afterwards).
class FolderTest : public test::MachineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void write(const std::string& name, const Bytes& bytes) const;

 private:
  std::string folder_, previous_;
};

// FolderTest with a digit file of eleven 3x2 sprites, sprite s filled with
// colour 100 + s, sprite 0 with width byte 4 (places stand 3 apart).
class DigitFolderTest : public FolderTest {
 protected:
  void SetUp() override;
};
inline constexpr uint8_t kDigitColour = 100;

}  // namespace qvatest
