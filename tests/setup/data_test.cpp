// The generated files of the setup's set: the configuration the game ships
// with, and the checked files no other program reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  // A file that can't be opened gives an empty string, which the size and emptiness checks below
  // then report.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SetupData, TheShippedConfigurationIsTheProWithGeneralMidi) {
  EXPECT_EQ(game_file("vorlask.cfg"), std::string("\x02\x05\x01\x01\x02", 5));
}

TEST(SetupData, CheckedFilesAreWholeFilesOfTheirKind) {
  for (const char* name : {"count.qva", "part1.qva", "part2.qva", "show.qva"}) {
    const std::string f = game_file(name);
    ASSERT_GE(f.size(), 4u) << name;
    // High byte first, counting only what follows the four header bytes: 1 and 44 mean 300, so the
    // file must be 304 bytes long. The size check above has to come first, as these bytes are read
    // unchecked.
    const size_t length = static_cast<uint8_t>(f[0]) << 8 | static_cast<uint8_t>(f[1]);
    EXPECT_EQ(f.size(), 4 + length) << name << " holds one sprite record";
    EXPECT_GT(static_cast<uint8_t>(f[2]), 1) << name;
  }
  // A palette is 256 colours of three bytes each.
  for (const char* name : {"show.cpt", "title.cpt"}) EXPECT_EQ(game_file(name).size(), 768u) << name;
  for (const char* name : {"out.out", "palette.plt", "title.scr"})
    EXPECT_FALSE(game_file(name).empty()) << name;
}

}  // namespace
