#include "pc/dosfile.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <cerrno>
#include <string>
#include <vector>

#include "pc/context.h"

namespace pc {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_folder(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of a folder that a DOS component names: the exact name when there
// is one, else the first of those equal but for case (in name order, so the
// choice does not depend on the order of the folder).
std::optional<std::string> find_entry(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::nullopt;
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

std::nullopt_t refuse(int err) {
  errno = err;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> dos_path(const char* dos_name) {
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

  // Folders below the top, as found on the host, outermost first.
  std::vector<std::string> parts;
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !is_separator(name[end])) ++end;
    words.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  const auto joined = [&]() {
    std::string path = top;
    for (const std::string& p : parts) path += "/" + p;
    return path;
  };
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool last = i + 1 == words.size();
    if (w.empty() || w == ".") continue;
    if (w == "..") {
      if (parts.empty()) return refuse(EACCES);
      parts.pop_back();
      continue;
    }
    const std::string folder = joined();
    if (!is_folder(folder)) return refuse(ENOENT);
    std::optional<std::string> entry = find_entry(folder, w);
    if (entry) {
      parts.push_back(*entry);
    } else if (last) {
      parts.push_back(lower(w));
    } else {
      return refuse(ENOENT);
    }
  }
  return joined();
}

FILE* fopen(const char* dos_name, const char* mode) {
  const std::optional<std::string> path = dos_path(dos_name);
  if (!path) return nullptr;
  // Creating a file makes a new one: a link in the game folder is replaced, never
  // written through (test folders and shared installs are made of links).
  struct stat st{};
  if (strchr(mode, 'w') && lstat(path->c_str(), &st) == 0 && S_ISLNK(st.st_mode))
    unlink(path->c_str());
  return ::fopen(path->c_str(), mode);
}

int remove(const char* dos_name) {
  const std::optional<std::string> path = dos_path(dos_name);
  if (!path) return -1;
  return unlink(path->c_str());  // DOS deletes files only
}

int rename(const char* from, const char* to) {
  const std::optional<std::string> a = dos_path(from), b = dos_path(to);
  if (!a || !b) return -1;
  return ::rename(a->c_str(), b->c_str());
}

}  // namespace pc
