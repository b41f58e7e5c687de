// The folder the data set is written into. A file whose bytes are already
// there is left alone, so that a build that changes nothing touches nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

using Bytes = std::vector<uint8_t>;

class Folder {
 public:
  explicit Folder(std::string path) : path_(std::move(path)) {}
  // Writes the file; false (with a message) when it cannot.
  bool write(const std::string& name, const Bytes& bytes) const;

 private:
  std::string path_;
};

}  // namespace datagen
