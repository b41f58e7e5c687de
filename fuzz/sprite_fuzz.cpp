// Sprite files: the input is the digit set the drawing object loads and a
// compound file read record by record; every record is drawn by every blitter,
// at the play area's middle, its edges and its corners.
#include <optional>
#include <vector>

#include "pc/farheap.h"
#include "qvaclass/packedmode.h"
#include "support.h"

namespace {

constexpr int kRecords = 40;
constexpr int16_t kPlaces[][2] = {{160, 72}, {0, 0}, {319, 142}, {-8, 70}, {330, 70}, {160, -6}, {160, 150}};

void draw_everywhere(PACKEDMODE& gr, const uint8_t* data, int16_t w, int16_t h) {
  for (const auto& p : kPlaces) {
    const int16_t x = p[0], y = p[1];
    gr.PutSprite(x, y, w, h, data);
    gr.PutSprite(x, y, w, h, 1, data);
    gr.PutSpriteSingle(x, y, w, h, 7, data);
    gr.PutSpriteSingle(x, y, w, h, 7, 1, data);
    gr.PutSpriteSingle2Screen(x, y, w, h, 7, data);
    gr.PutSpriteStencil(x, y, w, h, 112, data);
    gr.PutSpriteStencilGroup(x, y, w, h, 100, 120, data);
    gr.PutSpriteH(x, y, w, h, data);
    gr.PutSprite2Window(x, static_cast<int16_t>(y / 3), h, data);
    gr.PutSpriteHelp(x, static_cast<int16_t>(y / 3), h, data);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("digit.qva", data, size);
  fuzz::write("sprites.qva", data, size);
  fuzz::Run run;
  static std::vector<uint8_t> buffer(64000);
  std::optional<PACKEDMODE> gr;
  fuzz::until_end([&] {
    gr.emplace();
    gr->backBuffer = buffer.data();
    gr->Init();
    gr->InitHelp();
    gr->PutDigit(10, 10, 1234567, 8);
    gr->OpenCompQVA("sprites.qva");
    for (int i = 0; i < kRecords; ++i) {
      int16_t w = 0, h = 0;
      uint8_t* record = gr->LoadCompQVA(nullptr, w, h);
      draw_everywhere(*gr, record, w, h);
      draw_everywhere(*gr, record, w, static_cast<int16_t>(h - 1));
      pc::farfree(record);
    }
  });
  return 0;
}
