#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "support/dos_folder.h"
#include "pc/exec.h"

namespace {

namespace fs = std::filesystem;

class Command : public test::DosFolderTest {
 protected:
  std::set<std::string> files_in(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ + "/" + folder))
      names.insert(e.path().filename().string());
    return names;
  }
};

TEST_F(Command, CopiesExactlyTheMatchingMaps) {
  const char* names[] = {"stage1-4.map",  "STAGE2-4.MAP", "stage10-4.map", "stagex.map",
                         "stage-4.map",   "stage3-5.map", "stage1-3.map",  "stage4-4.mapx",
                         "stage5-4.map.bak"};
  for (const char* n : names) write(std::string("game/") + n, n);
  EXPECT_EQ(pc::system("copy stage?-4.map stage?-3.map"), 0);
  std::set<std::string> expected(std::begin(names), std::end(names));
  expected.insert("stage2-3.map");
  EXPECT_EQ(files_in("game"), expected);
  EXPECT_EQ(read("game/stage1-3.map"), "stage1-4.map");
  EXPECT_EQ(read("game/stage2-3.map"), "STAGE2-4.MAP");
  for (const char* n : names) {
    if (std::string(n) == "stage1-3.map") continue;
    EXPECT_EQ(read(std::string("game/") + n), n) << n;
  }
}

TEST_F(Command, QuestionMarksMatchOneCharacterOrNoneAtTheEnd) {
  const struct {
    const char* pattern;
    const char* name;
    bool copied;
  } cases[] = {
      {"stage?-4.map", "stage1-4.map", true},   {"stage?-4.map", "STAGE1-4.MAP", true},
      {"stage?-4.map", "stage10-4.map", false}, {"stage?-4.map", "stage-4.map", false},
      {"stage?.map", "stage.map", true},        {"stage??.map", "stage1.map", true},
      {"stage?.map", "stage12.map", false},     {"stage?.m?p", "stage1.map", true},
      {"stage?.ma?", "stage1.ma", true},        {"stage?.map", "stage1.mapx", false},
      {"stage?-4.map", "stage1-4", false},      {"stage?", "stage1.map", false},
      {"?????.???", "x", true},
  };
  for (const auto& c : cases) {
    write(std::string("game/") + c.name, "x");
    EXPECT_EQ(pc::system((std::string("copy ") + c.pattern + " c:\\").c_str()), c.copied ? 0 : 1)
        << c.pattern << " " << c.name;
    // A new file is named in lower case.
    std::string made = c.name;
    for (char& ch : made) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(exists("drive-c/" + made), c.copied) << c.pattern << " " << c.name;
    fs::remove(root_ + "/game/" + c.name);
    fs::remove(root_ + "/drive-c/" + made);
  }
}

TEST_F(Command, QuestionMarksOfTheDestinationTakeTheSourcesCharacters) {
  const struct {
    const char* source;
    const char* command;
    const char* made;
  } cases[] = {
      {"stage1-4.map", "copy stage1-4.map stage?-3.map", "game/stage1-3.map"},
      {"a1.txt", "copy a1.txt b??.t?t", "game/b1.txt"},
      {"ab.dat", "copy ab.dat ?.x", "game/a.x"},
      {"ab.dat", "copy ab.dat ??c", "game/abc"},
      {"stage6-5.map", "copy stage?-5.map c:\\vorlask\\stage?-3.map", "drive-c/vorlask/stage6-3.map"},
  };
  fs::create_directory(root_ + "/drive-c/vorlask");
  for (const auto& c : cases) {
    write(std::string("game/") + c.source, c.source);
    EXPECT_EQ(pc::system(c.command), 0) << c.command;
    EXPECT_EQ(read(c.made), c.source) << c.command;
  }
}

TEST_F(Command, InstallsIntoANewFolderOnDriveC) {
  write("game/stage1-3.map", "1");
  write("game/stage2-3.map", "2");
  write("game/vorlask.stt", "s");
  EXPECT_EQ(pc::system("md c:\\vorlask"), 0);
  EXPECT_EQ(pc::system("md c:\\vorlask"), 1);  // it exists
  EXPECT_EQ(pc::system("copy stage?-3.map c:\\vorlask\\."), 0);
  EXPECT_EQ(pc::system("copy vorlask.stt c:\\vorlask\\."), 0);
  EXPECT_EQ(files_in("drive-c/vorlask"),
            (std::set<std::string>{"stage1-3.map", "stage2-3.map", "vorlask.stt"}));
  EXPECT_EQ(read("drive-c/vorlask/stage2-3.map"), "2");
  // Other ways of naming the folder as the destination.
  write("game/stage3-3.map", "3");
  EXPECT_EQ(pc::system("copy stage3-3.map C:\\VORLASK"), 0);
  write("game/stage4-3.map", "4");
  EXPECT_EQ(pc::system("COPY STAGE4-3.MAP c:\\Vorlask\\"), 0);
  EXPECT_EQ(read("drive-c/vorlask/stage3-3.map"), "3");
  EXPECT_EQ(read("drive-c/vorlask/stage4-3.map"), "4");
}

TEST_F(Command, FailsWhenNothingCanBeCopied) {
  write("game/stage1-3.map", "1");
  const auto before = tree();
  const char* commands[] = {
      "copy stage?-4.map stage?-3.map",  // matches nothing
      "copy missing.map x.map",
      "copy stage1-3.map c:\\nothere\\.",
      "copy stage1-3.map nothere\\x.map",
      "copy ..\\secret x",
      "copy stage1-3.map ..\\x",
      "copy stage1-3.map d:\\x",
      "md nothere\\sub",
      "md ..\\x",
  };
  for (const char* c : commands) EXPECT_EQ(pc::system(c), 1) << c;
  EXPECT_EQ(tree(), before);
}

TEST_F(Command, RefusesEveryOtherCommand) {
  write("game/a.txt", "a");
  const auto before = tree();
  const char* commands[] = {
      "",          "del a.txt",     "copy a.txt",    "copy a.txt b.txt c.txt", "md",
      "md x y",    "mkdir x",       "echo > x",      "copy a.txt b.txt; touch y",
      "type a.txt", "md x && touch y",
  };
  for (const char* c : commands) EXPECT_EQ(pc::system(c), 1) << c;
  EXPECT_EQ(pc::system(nullptr), 1);
  EXPECT_EQ(tree(), before);
}

TEST_F(Command, ReplacesALinkInsteadOfWritingThroughIt) {
  write("game/stage1-4.map", "new");
  write("shared-map", "shared");
  ASSERT_EQ(symlink((root_ + "/shared-map").c_str(), (root_ + "/game/stage1-3.map").c_str()), 0);
  EXPECT_EQ(pc::system("copy stage?-4.map stage?-3.map"), 0);
  EXPECT_EQ(read("game/stage1-3.map"), "new");
  EXPECT_FALSE(fs::is_symlink(root_ + "/game/stage1-3.map"));
  EXPECT_EQ(read("shared-map"), "shared");
}

TEST_F(Command, AFileCopiedOntoItselfSurvives) {
  write("game/stage1-3.map", "keep");
  EXPECT_EQ(pc::system("copy stage?-3.map STAGE?-3.MAP"), 0);
  EXPECT_EQ(read("game/stage1-3.map"), "keep");
  EXPECT_EQ(files_in("game"), std::set<std::string>{"stage1-3.map"});
}

}  // namespace
