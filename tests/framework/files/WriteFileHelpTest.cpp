// The authoring tools' text edits and folder walks.
#include "engine/Log.h"
#include "framework/files/WriteFileHelp.h"
#include "tests/framework/files/FilesFixture.h"

// Each case writes a small file, applies one edit and compares the whole text, so stray line ends
// show up as well.
TEST_F(FilesTest, TextEditsPlaceAndReplaceContentAroundMarkers) {
    const auto f = dir_ / "a.txt";
    struct Case {
        const char* name;
        std::string before;
        std::function<void(const std::string&)> edit;
        std::string after;
    };
    // WriteBelow puts the text on its own line under the marker, followed by an empty line if more
    // text comes after; true picks the first marker and false the last. WriteFront inserts one
    // character ahead of the marker, so in "ab//M" the X lands between a and b, and at the very
    // start it goes to position 0. ReplaceContentBySymbo swaps the value between the two symbols
    // after the key, and an empty new symbol keeps the old one.
    const std::vector<Case> cases = {
        {"below first marker", "a\n//M\nb\n//M\nc", [](auto& p) { WriteFileHelp::WriteBelow(p, "//M", "X", true); },
         "a\n//M\nX\n\nb\n//M\nc"},
        {"below last marker, old copy removed", "X\n//M\nb", [](auto& p) { WriteFileHelp::WriteBelow(p, "//M", "X", false); },
         "\n//M\nX\n\nb"},
        {"below, no line end", "//M", [](auto& p) { WriteFileHelp::WriteBelow(p, "//M", "X", true); }, "//M\nX"},
        {"front", "ab//M", [](auto& p) { WriteFileHelp::WriteFront(p, "//M", "X"); }, "aXb//M"},
        {"front at the start", "//M", [](auto& p) { WriteFileHelp::WriteFront(p, "//M", "X"); }, "X//M"},
        {"front already there", "X//M", [](auto& p) { WriteFileHelp::WriteFront(p, "//M", "X"); }, "X//M"},
        {"replace all", "a-a", [](auto& p) { WriteFileHelp::Replace(p, "a", "bb"); }, "bb-bb"},
        {"value by symbol", "ver=\"1.0\";", [](auto& p) { WriteFileHelp::ReplaceContentBySymbo(p, "ver=", "\"", "2.0", ""); },
         "ver=\"2.0\";"},
        {"value by symbol, new symbol", "v='1'", [](auto& p) { WriteFileHelp::ReplaceContentBySymbo(p, "v=", "'", "2", "\""); },
         "v=\"2\""},
    };
    for (const auto& c : cases) {
        Put(f, c.before);
        c.edit(f.string());
        EXPECT_EQ(Get(f), c.after) << c.name;
    }
}

TEST_F(FilesTest, TextEditsLogWhatTheyCannotFind) {
    const auto f = (dir_ / "a.txt").string();
    Put(f, "text");
    engine::LogCapture log;
    WriteFileHelp::WriteBelow(f, "//M", "X", true);
    WriteFileHelp::Replace(f, "zz", "y");
    WriteFileHelp::ReplaceContent((dir_ / "none.txt").string(), "a", "b");
    EXPECT_EQ(WriteFileHelp::ObsPathToRelativePath("/home/p/x.png"), "");
    EXPECT_EQ(WriteFileHelp::ObsPathToRelativePath("/p/Assets/Art/x.png"), "Assets/Art/x.png");
    // Compares the full list in order, so each failed call logs exactly once and the path that
    // does contain Assets logs nothing.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{f + "中没有找到标致//M", f + "中没有找到标致zz",
                                                     (dir_ / "none.txt").string() + "路径下文件不存在",
                                                     "路径非法，无法将/home/p/x.png转换为本地路径！"}));
    // An edit that finds no marker must leave the file as it was.
    EXPECT_EQ(Get(f), "text");
}

TEST_F(FilesTest, FolderWalksFindLeavesFilesAndCopyWithoutIgnoredSuffix) {
    Put(dir_ / "r" / "top.txt", "t");
    Put(dir_ / "r" / "a" / "x" / "f.meta", "m");
    Put(dir_ / "r" / "a" / "x" / "f.png", "p");
    std::filesystem::create_directories(dir_ / "r" / "b");
    const std::string r = (dir_ / "r").string();
    // Only folders without subfolders count, so r and r/a are left out. With true, the empty r/b
    // is dropped too.
    EXPECT_EQ(WriteFileHelp::FindBelowDirectory(r, false), (std::vector<std::string>{r + "/a/x", r + "/b"}));
    EXPECT_EQ(WriteFileHelp::FindBelowDirectory(r, true), (std::vector<std::string>{r + "/a/x"}));
    // The files of a folder come before those of its subfolders, which puts top.txt first.
    EXPECT_EQ(WriteFileHelp::FindAllFileInfoInDir(r),
              (std::vector<std::string>{r + "/top.txt", r + "/a/x/f.meta", r + "/a/x/f.png"}));
    // Files ending in the given suffix are left out at every depth, while the nested folders are
    // recreated in the copy.
    WriteFileHelp::CopyDirectory(r, (dir_ / "c").string(), ".meta");
    EXPECT_EQ(Get(dir_ / "c" / "a" / "x" / "f.png"), "p");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "c" / "a" / "x" / "f.meta"));
    EXPECT_EQ(Get(dir_ / "c" / "top.txt"), "t");
}
