#include "pc/dosfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/dos_folder.h"

namespace {

class DosFile : public test::DosFolderTest {
 protected:
  void SetUp() override {
    DosFolderTest::SetUp();
    std::filesystem::create_directory(root_ + "/game/Data");
    std::filesystem::create_directory(root_ + "/drive-c/VORLASK");
    write("game/Data/STAGE1-4.MAP", "map");
    write("game/readme.txt", "readme");
    write("drive-c/VORLASK/Vorlask.Stt", "state");
    write("secret", "outside");
  }

  std::string text_of(const char* dos_name) {
    FILE* f = pc::fopen(dos_name, "rb");
    if (!f) return "(refused)";
    char buf[64] = "";
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    return std::string(buf, n);
  }
};

TEST_F(DosFile, FindsNamesWhateverTheirCase) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"data\\stage1-4.map", "map"},
      {"DATA/Stage1-4.Map", "map"},
      {"\\Data\\STAGE1-4.MAP", "map"},
      {"data\\\\.\\stage1-4.map", "map"},
      {"data\\..\\README.TXT", "readme"},
      {"c:\\vorlask\\vorlask.stt", "state"},
      {"C:/VORLASK/VORLASK.STT", "state"},
      {"c:vorlask\\vorlask.stt", "state"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_of(c.name), c.text) << c.name;
}

TEST_F(DosFile, NewNamesAreMadeInLowerCaseInTheFoldersFound) {
  const struct {
    const char* name;
    const char* made;
  } cases[] = {
      {"NEW.DAT", "game/new.dat"},
      {"DATA\\Stage2-4.MAP", "game/Data/stage2-4.map"},
      {"c:\\VORLASK\\VORLASK.RCD", "drive-c/VORLASK/vorlask.rcd"},
      {"c:\\Top.Cfg", "drive-c/top.cfg"},
  };
  for (const auto& c : cases) {
    FILE* f = pc::fopen(c.name, "wb");
    ASSERT_NE(f, nullptr) << c.name;
    fputs("x", f);
    fclose(f);
    EXPECT_EQ(read(c.made), "x") << c.name;
  }
}

TEST_F(DosFile, NoNameReachesOutside) {
  const auto before = tree();
  const char* names[] = {
      "..\\secret",  "..\\x",       "c:\\..\\..\\etc\\passwd", "c:\\..\\secret", "d:\\x",
      "a:secret",    "\\..\\x",     "data\\..\\..\\x",         "/../secret",     "",
      "nothere\\x",  "c:\\no\\x",   "readme.txt\\x",           "da:ta",          "c:..\\secret",
  };
  for (const char* name : names) {
    errno = 0;
    EXPECT_FALSE(pc::dos_path(name)) << name;
    EXPECT_TRUE(errno == EACCES || errno == ENOENT) << name;
    EXPECT_EQ(pc::fopen(name, "rb"), nullptr) << name;
    EXPECT_EQ(pc::fopen(name, "wb"), nullptr) << name;
    EXPECT_EQ(pc::remove(name), -1) << name;
    EXPECT_EQ(pc::rename("readme.txt", name), -1) << name;
  }
  EXPECT_FALSE(pc::dos_path(nullptr));
  EXPECT_EQ(tree(), before);
  EXPECT_EQ(read("secret"), "outside");
}

TEST_F(DosFile, LinksAreReadThroughAndReplacedWhenCreated) {
  ASSERT_EQ(symlink((root_ + "/secret").c_str(), (root_ + "/game/linked.dat").c_str()), 0);
  EXPECT_EQ(text_of("LINKED.DAT"), "outside");
  // Creating the file replaces the link; what it pointed at stays as it was.
  FILE* f = pc::fopen("linked.dat", "wb");
  ASSERT_NE(f, nullptr);
  fputs("new", f);
  fclose(f);
  EXPECT_EQ(text_of("LINKED.DAT"), "new");
  EXPECT_EQ(read("secret"), "outside");
}

TEST_F(DosFile, FolderLinksThatLeadOutAreRefused) {
  std::filesystem::create_directory(root_ + "/elsewhere");
  write("elsewhere/x", "outside");
  ASSERT_EQ(symlink((root_ + "/elsewhere").c_str(), (root_ + "/game/Out").c_str()), 0);
  ASSERT_EQ(symlink("../..", (root_ + "/game/Data/Up").c_str()), 0);
  ASSERT_EQ(symlink("..", (root_ + "/drive-c/VORLASK/Back").c_str()), 0);
  ASSERT_EQ(symlink(root_.c_str(), (root_ + "/drive-c/Root").c_str()), 0);
  const auto before = tree();
  for (const char* name : {"out\\x", "out\\new", "OUT/X", "data\\up\\secret", "c:\\root\\secret",
                           "c:\\root\\game\\readme.txt", "c:\\vorlask\\back\\root\\secret"}) {
    errno = 0;
    EXPECT_FALSE(pc::dos_path(name)) << name;
    EXPECT_EQ(errno, EACCES) << name;
    EXPECT_EQ(pc::fopen(name, "rb"), nullptr) << name;
    EXPECT_EQ(pc::fopen(name, "wb"), nullptr) << name;
    EXPECT_FALSE(pc::write_whole(name, "new", 3)) << name;
    EXPECT_EQ(pc::remove(name), -1) << name;
    EXPECT_EQ(pc::rename("readme.txt", name), -1) << name;
  }
  EXPECT_EQ(tree(), before);
  EXPECT_EQ(read("elsewhere/x"), "outside");
  // A folder link that stays inside is a folder like any other.
  EXPECT_EQ(text_of("c:\\vorlask\\back\\vorlask\\vorlask.stt"), "state");
}

TEST_F(DosFile, AFileWrittenWholeReplacesWhatWasThere) {
  ASSERT_EQ(symlink((root_ + "/secret").c_str(), (root_ + "/game/linked.dat").c_str()), 0);
  EXPECT_TRUE(pc::write_whole("LINKED.DAT", "new", 3));
  EXPECT_EQ(read("game/linked.dat"), "new");
  EXPECT_FALSE(std::filesystem::is_symlink(root_ + "/game/linked.dat"));
  EXPECT_EQ(read("secret"), "outside");
  EXPECT_TRUE(pc::write_whole("c:\\VORLASK\\VORLASK.STT", "", 0));
  EXPECT_EQ(read("drive-c/VORLASK/Vorlask.Stt"), "");
  EXPECT_TRUE(pc::write_whole("Data\\New.Rcd", "rcd", 3));
  EXPECT_EQ(read("game/Data/new.rcd"), "rcd");
  // A folder in its place is reported and nothing is left beside it.
  errno = 0;
  EXPECT_FALSE(pc::write_whole("data", "x", 1));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ + "/game"), {}), 3);
}

TEST_F(DosFile, RemoveAndRenameFindTheirFiles) {
  EXPECT_EQ(pc::rename("README.TXT", "Data\\Moved.Txt"), 0);
  EXPECT_EQ(read("game/Data/moved.txt"), "readme");
  EXPECT_FALSE(exists("game/readme.txt"));
  EXPECT_EQ(pc::remove("data\\MOVED.TXT"), 0);
  EXPECT_FALSE(exists("game/Data/moved.txt"));
  // Folders are not files to remove.
  EXPECT_EQ(pc::remove("c:\\"), -1);
  EXPECT_EQ(pc::remove("data"), -1);
  EXPECT_TRUE(exists("drive-c"));
  EXPECT_TRUE(exists("game/Data"));
}

class NoDriveC : public test::MachineTest {};

TEST_F(NoDriveC, DriveCNamesAreRefused) {
  errno = 0;
  EXPECT_FALSE(pc::dos_path("c:\\x"));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
