#include <cerrno>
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

TEST_F(Layers, AFileThatEndsBeforeItsLengthOrItsDataIsRefused) {
  const std::vector<std::vector<uint8_t>> files = {{}, {0x00}, {0x00, 0x06, 7, 8, 9}, {0xFF, 0xFF, 1}};
  for (const auto& file : files) {
    errno = 0;
    EXPECT_EQ(read_from(file, LayerId::kEnemy), nullptr) << file.size() << " bytes";
    EXPECT_EQ(errno, ENODATA) << file.size() << " bytes";
    EXPECT_EQ(enemy_datasize, 0) << file.size() << " bytes";
  }
  const uint8_t* empty = read_from({0x00, 0x00}, LayerId::kStar);
  EXPECT_NE(empty, nullptr);
  EXPECT_EQ(datasize, 0);
}

TEST_F(Layers, APositionCarriedInStaysWithinItsLayer) {
  struct Case {
    LayerId id;
    int32_t* position;
    int32_t before, after;
  };
  for (Case c : {Case{LayerId::kStar, &scrollx, 65535, 8}, Case{LayerId::kBack, &back_scrollx, -3, 0},
                 Case{LayerId::kEnemy, &enemy_scrollx, 5, 5}}) {
    *c.position = c.before;
    read_from({0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8}, c.id);
    EXPECT_EQ(*c.position, c.after) << c.before;
  }
}

TEST_F(Layers, ReadsOutsideALayerGive255) {
  const uint8_t* block = read_from({0x00, 0x02, 4, 5}, LayerId::kStar);
  EXPECT_EQ(LayerByte(block, datasize, 1), 5);
  EXPECT_EQ(LayerByte(block, datasize, 2), 255);
  EXPECT_EQ(LayerByte(block, datasize, -1), 255);
}

}  // namespace
