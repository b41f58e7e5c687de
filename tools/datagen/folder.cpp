#include "folder.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace datagen {

bool Folder::write(const std::string& name, const Bytes& bytes) const {
  const std::string path = path_ + "/" + name;
  {
    std::ifstream in(path, std::ios::binary);
    if (in && Bytes(std::istreambuf_iterator<char>(in), {}) == bytes) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (out) return true;
  std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace datagen
