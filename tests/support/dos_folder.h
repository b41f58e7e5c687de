// A machine whose program runs in a folder of its own: <root>/game is the
// current folder, <root>/drive-c the drive-C folder, and <root> itself the
// outside that no DOS name may reach.
#pragma once
#include <set>
#include <string>

#include "support/machine_fixture.h"

namespace test {

class DosFolderTest : public MachineTest {
 protected:
  DosFolderTest();
  ~DosFolderTest() override;
  void SetUp() override;
  void TearDown() override;

  // Paths relative to the root.
  void write(const std::string& path, const std::string& content) const;
  std::string read(const std::string& path) const;
  bool exists(const std::string& path) const;
  // Every file and folder under the root, as paths relative to it.
  std::set<std::string> tree() const;

  std::string root_;

 private:
  std::string saved_cwd_;
};

}  // namespace test
