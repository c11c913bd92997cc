// Zip round trips and extraction that must stay inside the output folder.
#include "engine/Log.h"
#include "framework/files/UnZipCallBack.h"
#include "framework/files/Zip.h"
#include "tests/framework/files/FilesFixture.h"

#include <zip.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// One archive entry to write. For a link, data holds the target path and not file contents.
struct Entry {
    std::string name;
    std::string data;
    bool link = false;
};

// Writes an archive with exactly these entry names (libzip takes them as given).
void MakeArchive(const fs::path& file, const std::vector<Entry>& entries) {
    int err = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& e : entries) {
        // The final 0 leaves the buffer with the caller: libzip does not copy it and reads it only
        // in zip_close, so the entries must outlive that call.
        zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        const zip_int64_t i = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0) << e.name;
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes, hence the
        // shift. The S_IFLNK bits there mark the entry as a symbolic link.
        if (e.link)
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(za), 0);
}

// Records the hook calls so that a test can check which entries were written and how often a
// result was reported. It refuses skip.txt, which exercises the skip path.
struct Recorder : UnZip {
    bool OnPreUnzip(const ZipEntry& e) override { return e.name != "skip.txt"; }
    void OnPostUnzip(const ZipEntry& e) override { written.push_back(e.name); }
    void OnFinished(bool r) override { results.push_back(r); }
    std::vector<std::string> written;
    std::vector<bool> results;
};

}  // namespace

TEST_F(FilesTest, ZippedFolderExtractsToTheSameFilesAtTheTopLevel) {
    Put(dir_ / "src" / "a.txt", "alpha");
    // The explicit length is needed because the text starts with a zero byte, where a plain
    // literal would end.
    Put(dir_ / "src" / "sub" / "b.bin", std::string("\0\1\2", 3));
    const fs::path archive = dir_ / "out.zip";
    ASSERT_TRUE(Zip::ZipFile((dir_ / "src").string(), archive.string()));
    Recorder hooks;
    ASSERT_TRUE(UnZip::UnzipFile(archive.string(), (dir_ / "x").string(), "", &hooks));
    EXPECT_EQ(Get(dir_ / "x" / "a.txt"), "alpha");
    // The file came from src/sub, yet it is found directly in the output folder: subfolders are
    // not kept.
    EXPECT_EQ(Get(dir_ / "x" / "b.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(hooks.results, std::vector<bool>{true});
    EXPECT_EQ(hooks.written.size(), 2u);

    ASSERT_TRUE(Zip::ZipFile(std::vector<std::string>{(dir_ / "src" / "a.txt").string()}, (dir_ / "list.zip").string()));
    ASSERT_TRUE(UnZip::UnzipFile((dir_ / "list.zip").string(), (dir_ / "y").string()));
    EXPECT_EQ(Get(dir_ / "y" / "a.txt"), "alpha");
}

TEST_F(FilesTest, EntriesLeadingOutOfTheOutputFolderWriteNothingOutside) {
    const std::string absName = (dir_ / "abs_evil").string();  // an absolute entry name
    const fs::path archive = dir_ / "evil.zip";
    // The names try different ways out of the folder: a leading parent step, an absolute path, a
    // climb after going down one level, a backslash as separator, and a symbolic link. Only
    // dir/ok.txt is a plain file that should be written.
    MakeArchive(archive, {{"../evil", "x"},
                          {absName, "x"},
                          {"a/../../evil2", "x"},
                          {"..\\evil3", "x"},
                          {"link", "/tmp", true},
                          {"skip.txt", "s"},
                          {"dir/", ""},
                          {"dir/ok.txt", "fine"}});
    fs::create_directories(dir_ / "out");
    // Here the entry name itself has no parent step; it is the link already lying in the output
    // folder that would carry esc/file outside.
    fs::create_directory_symlink(dir_ / "outside", dir_ / "out" / "esc");
    MakeArchive(dir_ / "esc.zip", {{"esc/file", "x"}});
    Recorder hooks;
    // Refused entries are passed over without failing the extraction, so both calls still return
    // true.
    ASSERT_TRUE(UnZip::UnzipFile(archive.string(), (dir_ / "out").string(), "", &hooks));
    ASSERT_TRUE(UnZip::UnzipFile((dir_ / "esc.zip").string(), (dir_ / "out").string()));
    EXPECT_EQ(Get(dir_ / "out" / "dir" / "ok.txt"), "fine");
    // Neither the refused and skipped entries nor the folder entry dir/ may reach the post hook.
    EXPECT_EQ(hooks.written, std::vector<std::string>{"dir/ok.txt"});
    for (const char* name : {"evil", "evil2", "evil3", "abs_evil", "outside/file"}) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "skip.txt"));
    // symlink_status looks at the link itself; a plain exists would follow it and answer for the
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "out" / "link")));
}

TEST_F(FilesTest, EveryExtractionFormReportsItsResultOnce) {
    Put(dir_ / "src" / "a.txt", "a");
    ASSERT_TRUE(Zip::ZipFile((dir_ / "src").string(), (dir_ / "a.zip").string()));
    const std::string zipText = Get(dir_ / "a.zip");
    const std::vector<uint8_t> zipBytes(zipText.begin(), zipText.end());
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'z', 'i', 'p'};
    const std::string out = (dir_ / "o").string();
    struct Case {
        const char* name;
        std::function<bool(UnZip*)> run;
        bool result;
    };
    // The failures arise at different points: no path, no file, no output folder, unreadable data
    // and no stream. Each must still end in one OnFinished call. The cast on nullptr selects the
    // stream overload.
    const std::vector<Case> cases = {
        {"path", [&](UnZip* h) { return UnZip::UnzipFile((dir_ / "a.zip").string(), out, "", h); }, true},
        {"bytes", [&](UnZip* h) { return UnZip::UnzipFile(zipBytes, out, "", h); }, true},
        {"missing path", [&](UnZip* h) { return UnZip::UnzipFile(std::string(), out, "", h); }, false},
        {"missing file", [&](UnZip* h) { return UnZip::UnzipFile((dir_ / "none.zip").string(), out, "", h); }, false},
        {"empty output", [&](UnZip* h) { return UnZip::UnzipFile(zipBytes, "", "", h); }, false},
        {"not an archive", [&](UnZip* h) { return UnZip::UnzipFile(junk, out, "", h); }, false},
        {"missing stream", [&](UnZip* h) { return UnZip::UnzipFile(static_cast<std::istream*>(nullptr), out, "", h); }, false},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so a list of exactly one value proves a single report that
        // agrees with the returned result.
        Recorder hooks;
        EXPECT_EQ(c.run(&hooks), c.result) << c.name;
        EXPECT_EQ(hooks.results, std::vector<bool>{c.result}) << c.name;
    }
}

TEST_F(FilesTest, UnZipCallBackLogsAndReportsFailureToItsAction) {
    std::vector<bool> reported;
    UnZipCallBack cb([&](bool r) { reported.push_back(r); });
    engine::LogCapture log;
    EXPECT_FALSE(UnZip::UnzipFile(std::vector<uint8_t>{1, 2, 3}, (dir_ / "o").string(), "", &cb));
    EXPECT_EQ(reported, std::vector<bool>{false});
    // The completion text is logged after a failure too, so it does not tell whether the
    // extraction worked.
    EXPECT_TRUE(log.Contains("解压完成"));
    EXPECT_TRUE(log.Contains("[ZipUtility.UnzipFile]: "));
}
