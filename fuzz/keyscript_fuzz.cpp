// pcrun's key scripts: parsed, then pressed on a machine for a second of its time.
#include <algorithm>
#include <string>
#include <vector>

#include "keyscript.h"
#include "pc/context.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<pc::KeyEvent> keys;
  std::string error;
  if (!pcrun::parse_key_script(std::string(reinterpret_cast<const char*>(data), size), &keys, &error))
    return 0;
  fuzz::Run run;
  pc::Machine& m = *pc::ctx().machine;
  m.keyboard.script_count = static_cast<uint32_t>(keys.size());
  std::copy(keys.begin(), keys.end(), m.keyboard.script);
  pc::ctx().timebase.reschedule();
  run.wait_ms(1000);
  return 0;
}
