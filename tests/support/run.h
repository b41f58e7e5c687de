// Running programs of the game or of the tests through pcrun, in a folder of
// their own that holds (links to) the game folder's files.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

struct RunResult {
  int exit_code = -1;
  std::string out, err;
};

class GameFolder {
 public:
  // A new temporary folder with links to every file of the game folder and of the
  // tests' programs.
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // A file of the folder's own: a link of that name is replaced, never written through.
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

  // pcrun with these options and program words, run in the folder; the output and
  // error streams are collected.
  RunResult pcrun(const std::vector<std::string>& args) const;

  // The same without waiting, in a process group of its own; finish() collects it.
  pid_t start_pcrun(const std::vector<std::string>& args) const;
  // A program of the folder started on its own, without pcrun.
  pid_t start_program(const std::string& name, const std::vector<std::string>& words) const;
  // Waits for a run started here; past seconds (0: no limit) its whole process
  // group is killed and the result says so.
  RunResult finish(pid_t pid, int seconds = 0) const;

 private:
  pid_t start(const std::string& exe, const std::vector<std::string>& args) const;
  // Where a run's output and error streams go.
  std::string out_path() const { return path_ + "/.pcrun.out"; }
  std::string err_path() const { return path_ + "/.pcrun.err"; }
  std::string path_;
};

}  // namespace test
