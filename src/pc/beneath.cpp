#include "pc/beneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

int open_folder_by_parts(int top, const std::string& relative) {
  if (!relative.empty() && relative.front() == '/') {
    errno = EACCES;
    return -1;
  }
  int dir = dup(top);
  if (dir < 0) return -1;
  size_t at = 0;
  while (at <= relative.size()) {
    size_t end = relative.find('/', at);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      close(dir);
      errno = EACCES;
      return -1;
    }
    const int next = openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int err = errno;
    struct stat st{};
    if (next < 0 && fstatat(dir, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) err = EACCES;
    close(dir);
    if (next < 0) {
      errno = err;
      return -1;
    }
    dir = next;
  }
  return dir;
}

int open_folder_beneath(int top, const std::string& relative) {
  open_how how{};
  how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_BENEATH;
  const int fd = static_cast<int>(syscall(SYS_openat2, top, relative.c_str(), &how, sizeof how));
  if (fd < 0 && errno == ENOSYS) return open_folder_by_parts(top, relative);  // kernels before 5.6, valgrind
  if (fd < 0 && (errno == EXDEV || errno == ELOOP)) errno = EACCES;  // leads out
  return fd;
}

int open_file_beneath(const std::string& top, const std::string& relative, int flags) {
  const size_t cut = relative.rfind('/');
  const std::string folder = cut == std::string::npos ? "." : relative.substr(0, cut + 1);
  const std::string last = cut == std::string::npos ? relative : relative.substr(cut + 1);
  if (last.empty() || last == "." || last == "..") {
    errno = last.empty() ? ENOENT : EACCES;
    return -1;
  }
  const int top_fd = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top_fd < 0) return -1;
  const int dir = open_folder_beneath(top_fd, folder);
  const int err = errno;
  close(top_fd);
  if (dir < 0) {
    errno = err;
    return -1;
  }
  const int fd = openat(dir, last.c_str(), flags | O_CLOEXEC);
  const int open_err = errno;
  close(dir);
  errno = open_err;
  return fd;
}

}  // namespace pc
