// The folder the data set is written into. A file whose bytes are already
// there is left alone, so that a build that changes nothing touches nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace datagen {

using Bytes = std::vector<uint8_t>;

class Folder {
 public:
  explicit Folder(std::string path) : path_(std::move(path)) {}
  // Writes the file; false (with a message) when it cannot.
  bool write(const std::string& name, const Bytes& bytes) const;
  bool write(const std::string& name, const std::string& bytes) const {
    return write(name, Bytes(bytes.begin(), bytes.end()));
  }
  // Writes the file only when there is none of that name.
  bool write_new(const std::string& name, const Bytes& bytes) const;
  // A folder inside this one, made when it is missing; nullopt (with a message)
  // when it cannot be made.
  std::optional<Folder> folder(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace datagen
