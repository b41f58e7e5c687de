#include "folder.h"

#include <cstdio>
#include <filesystem>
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

bool Folder::write_new(const std::string& name, const Bytes& bytes) const {
  std::error_code ec;
  if (std::filesystem::exists(path_ + "/" + name, ec)) return true;
  return write(name, bytes);
}

std::optional<Folder> Folder::folder(const std::string& name) const {
  const std::string path = path_ + "/" + name;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (!ec) return Folder(path);
  std::fprintf(stderr, "datagen: cannot make %s\n", path.c_str());
  return std::nullopt;
}

}  // namespace datagen
