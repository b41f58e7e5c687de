// The command interpreter: "copy" with DOS "?" wildcards and "md", on DOS names.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "pc/capture.h"
#include "pc/dosfile.h"
#include "pc/exec.h"

namespace pc {

namespace {

constexpr int kOk = 0, kFailed = 1;

std::vector<std::string> words_of(const char* command) {
  std::vector<std::string> words;
  std::string w;
  for (const char* p = command;; ++p) {
    if (*p == ' ' || *p == '\t' || *p == 0) {
      if (!w.empty()) words.push_back(w);
      w.clear();
      if (*p == 0) break;
    } else {
      w += *p;
    }
  }
  return words;
}

bool has_wildcard(const std::string& s) { return s.find('?') != std::string::npos; }

struct Split {
  std::string folder;  // "" for the current folder, else with its separator or drive
  std::string last;
};

Split split_last(const std::string& name) {
  const size_t sep = name.find_last_of("\\/");
  size_t cut = sep == std::string::npos ? 0 : sep + 1;
  if (cut == 0 && name.size() >= 2 && name[1] == ':') cut = 2;
  return {name.substr(0, cut), name.substr(cut)};
}

std::string folder_name(const Split& s) { return s.folder.empty() ? "." : s.folder; }

// Name and extension, split at the last dot.
std::pair<std::string, std::string> fields(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// A "?" matches one character, or none once the name has ended.
bool field_matches(const std::string& pattern, const std::string& name) {
  if (name.size() > pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '?') continue;
    if (i >= name.size() || strncasecmp(&pattern[i], &name[i], 1) != 0) return false;
  }
  return true;
}

bool dos_match(const std::string& pattern, const std::string& name) {
  const auto [pn, pe] = fields(pattern);
  const auto [nn, ne] = fields(name);
  return field_matches(pn, nn) && field_matches(pe, ne);
}

// A "?" of the destination takes the source's character at that place.
std::string apply_field(const std::string& tmpl, const std::string& source) {
  std::string out;
  for (size_t i = 0; i < tmpl.size(); ++i) {
    if (tmpl[i] != '?') {
      out += tmpl[i];
    } else if (i < source.size()) {
      out += source[i];
    }
  }
  return out;
}

std::string apply_template(const std::string& tmpl, const std::string& source) {
  const auto [tn, te] = fields(tmpl);
  const auto [sn, se] = fields(source);
  const std::string ext = apply_field(te, se);
  return apply_field(tn, sn) + (ext.empty() ? "" : "." + ext);
}

bool is_file(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_folder(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Source {
  std::string path;  // on the host
  std::string name;  // as the folder holds it
};

// The files a source word names, in name order; none when it names nothing.
std::vector<Source> sources_of(const std::string& word) {
  std::vector<Source> found;
  const Split s = split_last(word);
  if (!has_wildcard(s.last)) {
    const std::optional<std::string> path = dos_path(word.c_str());
    if (path && is_file(*path)) found.push_back({*path, path->substr(path->rfind('/') + 1)});
    return found;
  }
  const std::optional<std::string> folder = dos_path(folder_name(s).c_str());
  if (!folder) return found;
  DIR* dir = opendir(folder->c_str());
  if (!dir) return found;
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name[0] == '.' || !dos_match(s.last, name)) continue;
    const std::string path = *folder + "/" + name;
    if (is_file(path)) found.push_back({path, name});
  }
  closedir(dir);
  std::sort(found.begin(), found.end(),
            [](const Source& a, const Source& b) { return a.name < b.name; });
  return found;
}

bool write_all(int fd, const char* data, size_t len) {
  while (len > 0) {
    const ssize_t n = write(fd, data, len);
    if (n <= 0) return false;
    data += n;
    len -= static_cast<size_t>(n);
  }
  return true;
}

// Writes a new file and puts it in the destination's place, so that a
// destination that is a link is replaced, never written through, and a file
// copied onto itself survives.
bool copy_file(const std::string& from, const std::string& to) {
  const int in = open(from.c_str(), O_RDONLY);
  if (in < 0) return false;
  std::string temp = to.substr(0, to.rfind('/') + 1) + ".copy-XXXXXX";
  const int out = mkstemp(temp.data());
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = fchmod(out, 0644) == 0;
  char buf[65536];
  ssize_t n = 0;
  while (ok && (n = read(in, buf, sizeof buf)) > 0) ok = write_all(out, buf, static_cast<size_t>(n));
  ok = ok && n == 0;
  close(in);
  ok = close(out) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), to.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

int copy(const std::string& src, const std::string& dst) {
  const std::vector<Source> sources = sources_of(src);
  if (sources.empty()) return kFailed;
  const Split d = split_last(dst);
  const std::optional<std::string> whole = dos_path(dst.c_str());
  const bool into_folder = d.last.empty() || d.last == "." || (whole && is_folder(*whole));
  int result = kOk;
  for (const Source& s : sources) {
    std::string target = dst;
    if (into_folder) {
      target = dst + "\\" + s.name;
    } else if (has_wildcard(d.last)) {
      target = d.folder + apply_template(d.last, s.name);
    }
    const std::optional<std::string> path = dos_path(target.c_str());
    if (!path || is_folder(*path) || !copy_file(s.path, *path)) result = kFailed;
  }
  return result;
}

int md(const std::string& dir) {
  const std::optional<std::string> path = dos_path(dir.c_str());
  if (!path) return kFailed;
  struct stat st{};
  if (stat(path->c_str(), &st) == 0) return kFailed;
  return mkdir(path->c_str(), 0777) == 0 ? kOk : kFailed;
}

int run(const char* command) {
  const std::vector<std::string> words = words_of(command);
  if (words.size() == 3 && strcasecmp(words[0].c_str(), "copy") == 0) return copy(words[1], words[2]);
  if (words.size() == 2 && strcasecmp(words[0].c_str(), "md") == 0) return md(words[1]);
  fprintf(stderr, "vorlask: bad command: %s\n", command);
  fflush(stderr);
  return kFailed;
}

}  // namespace

int system(const char* command) {
  if (!command) command = "";
  const int result = run(command);
  capture_line("exec.log", "%llu system %s -> %d\n", capture_ms(), command, result);
  return result;
}

}  // namespace pc
