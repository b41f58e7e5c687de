// Instrument banks in the BNK layout (".rbz", ".bkz"): the header, the name list
// (12 bytes an entry: data index, used flag, name) sorted by the names in
// capitals, and the instrument data (30 bytes an entry: mode, voice, then the 28
// timbre parameters of the FM driver kit).
#pragma once
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace formats {

struct BankInstrument {
  std::string name;  // at most 8 characters
  std::array<uint8_t, 28> params{};
};

inline std::string bank_key(const std::string& name) {
  std::string key = name.substr(0, 8);
  for (char& c : key) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return key;
}

inline std::string bnk_file(const std::vector<BankInstrument>& instruments) {
  const uint32_t n = static_cast<uint32_t>(instruments.size());
  const uint32_t names = 28, data = names + 12 * n;
  std::string out;
  put_u8(out, 1);
  put_u8(out, 0);
  out += "ADLIB-";
  put_le16(out, static_cast<uint16_t>(n));
  put_le16(out, static_cast<uint16_t>(n));
  put_le32(out, names);
  put_le32(out, data);
  put_text(out, "", 8);
  // The data in the order given; the names sorted, each naming its data entry.
  std::vector<uint16_t> order(n);
  for (uint16_t i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) {
    return bank_key(instruments[a].name) < bank_key(instruments[b].name);
  });
  for (uint16_t i : order) {
    put_le16(out, i);
    put_u8(out, 1);
    put_text(out, instruments[i].name, 9);
  }
  for (const BankInstrument& i : instruments) {
    put_u8(out, 0);  // melodic
    put_u8(out, 0);
    out.append(i.params.begin(), i.params.end());
  }
  return out;
}

}  // namespace formats
