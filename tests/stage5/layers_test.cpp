#include <cstdio>
#include <vector>

#include "stage5/layers.h"
#include "world.h"

namespace {

using Layers = test::World;

uint8_t* read_from(const std::vector<uint8_t>& file, LayerId id) {
  FILE* f = std::tmpfile();
  if (!file.empty()) std::fwrite(file.data(), 1, file.size(), f);
  std::rewind(f);
  uint8_t* block = ReadLayer(id, f);
  std::fclose(f);
  return block;
}

TEST_F(Layers, LengthIsBigEndianAndBytesAfterTheDataAreIgnored) {
  std::vector<uint8_t> file = {0x01, 0x00};
  for (int i = 0; i < 300; ++i) file.push_back(static_cast<uint8_t>(i));
  const uint8_t* block = read_from(file, LayerId::kBack);
  EXPECT_EQ(back_datasize, 256);
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[255], 255);
}

TEST_F(Layers, MissingBytesOfAShortFileReadAs255) {
  const uint8_t* block = read_from({0x00, 0x06, 7, 8, 9}, LayerId::kEnemy);
  EXPECT_EQ(enemy_datasize, 6);
  EXPECT_EQ(std::vector<uint8_t>(block, block + 6), (std::vector<uint8_t>{7, 8, 9, 255, 255, 255}));
}

TEST_F(Layers, EmptyFileIsALayerOfLength65535Of255s) {
  const uint8_t* block = read_from({}, LayerId::kStar);
  EXPECT_EQ(datasize, 65535);
  EXPECT_EQ(block[0], 255);
  EXPECT_EQ(block[65534], 255);
}

TEST_F(Layers, ReadsOutsideALayerGive255) {
  const uint8_t* block = read_from({0x00, 0x02, 4, 5}, LayerId::kStar);
  EXPECT_EQ(LayerByte(block, datasize, 1), 5);
  EXPECT_EQ(LayerByte(block, datasize, 2), 255);
  EXPECT_EQ(LayerByte(block, datasize, -1), 255);
}

}  // namespace
