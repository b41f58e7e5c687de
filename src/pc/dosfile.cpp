#include "pc/dosfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pc/beneath.h"
#include "pc/context.h"

namespace pc {

namespace {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Fd& operator=(Fd&& o) noexcept {
    std::swap(fd_, o.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool is_separator(char c) { return c == '\\' || c == '/'; }

std::nullopt_t refuse(int err) {
  errno = err;
  return std::nullopt;
}

// The entry of a folder that a DOS component names: the exact name when there
// is one, else the first of those equal but for case (in name order, so the
// choice does not depend on the order of the folder).
std::optional<std::string> find_entry(int folder, const std::string& name) {
  // Most names come as they are on the host: no need to read the folder.
  struct stat st{};
  if (name != "." && name != ".." && fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return name;
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
  if (!dir) {
    if (fd >= 0) close(fd);
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* e = readdir(dir)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    if (name == e->d_name) {
      found = name;
      break;
    }
    if (!found || *found > e->d_name) found = e->d_name;
  }
  closedir(dir);
  return found;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string join(const std::vector<std::string>& parts, size_t count) {
  std::string path = ".";
  for (size_t i = 0; i < count; ++i) path += "/" + parts[i];
  return path;
}

// Where a DOS name lands: its folder, open, and the last part's name in it
// ("." when the name is a folder itself).
struct Place {
  Fd folder;
  std::string last;
  std::string path;  // on the host
};

std::optional<Place> resolve(const char* dos_name) {
  if (!dos_name || !*dos_name) return refuse(ENOENT);
  std::string name = dos_name;
  std::string top = ".";
  if (name.size() >= 2 && name[1] == ':') {
    if (tolower(static_cast<unsigned char>(name[0])) != 'c') return refuse(ENOENT);
    top = ctx().machine->settings.drive_c;
    if (top.empty()) return refuse(ENOENT);  // this machine has no drive C
    name.erase(0, 2);
  }
  if (name.find(':') != std::string::npos) return refuse(ENOENT);
  const Fd top_fd(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top_fd.ok()) return refuse(ENOENT);

  std::vector<std::string> words;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !is_separator(name[end])) ++end;
    words.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  // Folders below the top, as found on the host, outermost first; each opened
  // beneath the top before it is looked in.
  std::vector<std::string> parts;
  const auto open_folder = [&]() {
    Fd fd(open_folder_beneath(top_fd.get(), join(parts, parts.size())));
    if (!fd.ok() && errno == ENOTDIR) errno = ENOENT;
    return fd;
  };
  bool named_folder = true;  // the name ends in a separator, "." or ".."
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool last = i + 1 == words.size();
    named_folder = w.empty() || w == "." || w == "..";
    if (w.empty() || w == ".") continue;
    if (w == "..") {
      if (parts.empty()) return refuse(EACCES);
      parts.pop_back();
      continue;
    }
    const Fd folder = open_folder();
    if (!folder.ok()) return std::nullopt;
    std::optional<std::string> entry = find_entry(folder.get(), w);
    if (entry) {
      parts.push_back(*entry);
    } else if (last) {
      parts.push_back(lower(w));
    } else {
      return refuse(ENOENT);
    }
  }
  Place place;
  place.path = top;
  for (const std::string& p : parts) place.path += "/" + p;
  if (named_folder || parts.empty()) {
    place.last = ".";
  } else {
    place.last = parts.back();
    parts.pop_back();
  }
  place.folder = open_folder();
  if (!place.folder.ok()) return std::nullopt;
  return place;
}

bool is_link(const Place& p) {
  struct stat st{};
  return fstatat(p.folder.get(), p.last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

int open_flags(const char* mode) {
  const bool plus = strchr(mode, '+') != nullptr;
  switch (mode[0]) {
    case 'w': return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a': return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default: return plus ? O_RDWR : O_RDONLY;
  }
}

bool write_all(int fd, const uint8_t* data, size_t len) {
  while (len > 0) {
    const ssize_t n = write(fd, data, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    len -= static_cast<size_t>(n);
  }
  return true;
}

// A new file beside the one it is to replace.
Fd new_file_beside(const Place& p, std::string& temp) {
  static unsigned serial = 0;
  for (int tries = 0; tries < 100; ++tries) {
    temp = "." + p.last + "." + std::to_string(getpid()) + "-" + std::to_string(serial++);
    Fd fd(openat(p.folder.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.ok() || errno != EEXIST) return fd;
  }
  return Fd();
}

}  // namespace

std::optional<std::string> dos_path(const char* dos_name) {
  std::optional<Place> place = resolve(dos_name);
  if (!place) return std::nullopt;
  return place->path;
}

FILE* fopen(const char* dos_name, const char* mode) {
  const std::optional<Place> place = resolve(dos_name);
  if (!place) return nullptr;
  // Creating a file makes a new one: a link in the game folder is replaced, never
  // written through (test folders and shared installs are made of links).
  if (mode[0] == 'w' && is_link(*place)) unlinkat(place->folder.get(), place->last.c_str(), 0);
  const int fd = openat(place->folder.get(), place->last.c_str(), open_flags(mode) | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, mode);
  if (!f) close(fd);
  return f;
}

int remove(const char* dos_name) {
  const std::optional<Place> place = resolve(dos_name);
  if (!place) return -1;
  return unlinkat(place->folder.get(), place->last.c_str(), 0);  // DOS deletes files only
}

int rename(const char* from, const char* to) {
  const std::optional<Place> a = resolve(from), b = resolve(to);
  if (!a || !b) return -1;
  return renameat(a->folder.get(), a->last.c_str(), b->folder.get(), b->last.c_str());
}

bool write_whole(const char* dos_name, const void* data, size_t size) {
  const std::optional<Place> place = resolve(dos_name);
  if (!place) return false;
  std::string temp;
  Fd out = new_file_beside(*place, temp);
  if (!out.ok()) return false;
  bool ok = write_all(out.get(), static_cast<const uint8_t*>(data), size) && fsync(out.get()) == 0;
  ok = close(out.release()) == 0 && ok;
  ok = ok && renameat(place->folder.get(), temp.c_str(), place->folder.get(), place->last.c_str()) == 0;
  if (!ok) {
    const int err = errno;
    unlinkat(place->folder.get(), temp.c_str(), 0);
    errno = err;
  }
  return ok;
}

}  // namespace pc
