/*
 * Launches a program through pcrun with scripted keys and turns its snapshots into values a test
 * can compare. ends_between goes through run twice, with a short and a long time limit, and judges
 * by the exit codes alone. lit and shape both read their pixels through area, so the three share
 * its inclusive bounds, its row by row order and its three bytes a pixel.
 */
#include <gtest/gtest.h>

#include "screen_run.h"

namespace screens_test {

test::RunResult run(const test::GameFolder& f, const std::string& keys, const Words& options,
                    const Words& program_and_words) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--keys", f.file("keys.txt")};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), program_and_words.begin(), program_and_words.end());
  return f.pcrun(args);
}

::testing::AssertionResult ends_between(const test::GameFolder& f, const std::string& keys, const Words& options,
                                        const Words& program_and_words, int code, int lo_ms, int hi_ms) {
  // The exit code of a run cut off by --limit-ms, so the code a test asks for must be another one.
  constexpr int kLimitMet = 124;
  const auto with_limit = [&](int ms) {
    Words o = options;
    o.insert(o.end(), {"--limit-ms", std::to_string(ms)});
    return run(f, keys, o, program_and_words);
  };
  // Each limit starts the program afresh in the same folder: what the first run writes is there
  // for the second.
  const test::RunResult early = with_limit(lo_ms);
  if (early.exit_code != kLimitMet)
    return ::testing::AssertionFailure() << "ended before " << lo_ms << " ms with " << early.exit_code << ": "
                                         << early.err;
  const test::RunResult late = with_limit(hi_ms);
  if (late.exit_code != code)
    return ::testing::AssertionFailure() << "by " << hi_ms << " ms: exit " << late.exit_code << ", not " << code
                                         << ": " << late.err;
  return ::testing::AssertionSuccess();
}

std::vector<uint8_t> area(const pc::Picture& p, int x0, int y0, int x1, int y1) {
  std::vector<uint8_t> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (int c = 0; c < 3; ++c) out.push_back(p.rgb[static_cast<size_t>((y * p.width + x) * 3 + c)]);
  return out;
}

int lit(const pc::Picture& p, int x0, int y0, int x1, int y1) {
  const std::vector<uint8_t> a = area(p, x0, y0, x1, y1);
  int n = 0;
  for (size_t i = 0; i < a.size(); i += 3) n += (a[i] | a[i + 1] | a[i + 2]) != 0;
  return n;
}

std::vector<bool> shape(const pc::Picture& p, const std::string& palette, int lo, int hi, int x0, int y0, int x1,
                        int y1) {
  const std::vector<uint8_t> a = area(p, x0, y0, x1, y1);
  std::vector<bool> out;
  for (size_t i = 0; i < a.size(); i += 3) {
    bool shown = false;
    for (int c = lo; c <= hi && !shown; ++c) {
      bool same = true;
      for (int k = 0; k < 3; ++k) {
        // The inner cast keeps bytes from 128 up from turning negative before the shift. 255
        // becomes 63, which dac_to_8bit widens again for the comparison with the snapshot. Colours
        // are compared, not indices, so an entry outside lo..hi with an equal colour counts too.
        const auto dac = static_cast<uint8_t>(static_cast<uint8_t>(palette[static_cast<size_t>(3 * c + k)]) >> 2);
        same = same && a[i + static_cast<size_t>(k)] == pc::dac_to_8bit(dac);
      }
      shown = same;
    }
    out.push_back(shown);
  }
  return out;
}

}  // namespace screens_test
