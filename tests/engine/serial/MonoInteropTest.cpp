// Round trips with Mono's BinaryFormatter: a graph it writes we read, and a graph we write it
// reads back with the same values (it compares and exits non-zero on a difference).
#include "tests/support/TestPaths.h"
#include "support/Shell.h"
#include "tests/engine/serial/TestGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace engine::serial;
using vantor::Root;

namespace {

using test_support::Shell;

// The fixture compiles the Mono program once for the suite. Three outcomes reach the tests: no
// tools (dir_ stays null, tests skip), a compile error (tests fail with the log), or a program
// ready to run.
class MonoInterop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        int st = 0;
        Shell("command -v mcs && command -v mono", st);
        // Returning here leaves dir_ null, which SetUp takes as the sign to skip.
        if (st != 0) return;
        dir_ = new fs::path(fs::temp_directory_path() / ("nrbf_mono_" + std::to_string(getpid())));
        fs::create_directories(*dir_);
        // The assembly name must be the library the saved classes record.
        const std::string src = std::string(IDLEMALL_SOURCE_DIR) + "/tests/engine/serial/fixtures/Interop.cs";
        compileLog_ = new std::string(Shell("mcs -nowarn:618 -r:System.Numerics.dll -out:" + (*dir_ / "Assembly-CSharp.exe").string() + " " + src + " " + std::string(IDLEMALL_SOURCE_DIR) + "/tests/support/GraphDump.cs", st));
        // The compile result is only recorded here; SetUp turns it into a failure for each test,
        // together with the compiler's log.
        compiled_ = st == 0;
    }
    static void TearDownTestSuite() {
        // dir_ is null when the tools were missing, so it must be checked before it is
        // dereferenced. The deletes need no check, as deleting null does nothing.
        if (dir_) fs::remove_all(*dir_);
        delete dir_;
        delete compileLog_;
        dir_ = nullptr;
    }
    void SetUp() override {
        // The skip must come before the next check, which dereferences compileLog_: that pointer
        // is set only after dir_.
        if (!dir_) GTEST_SKIP() << "mcs or mono is not installed (install mono-devel to run the interoperability tests)";
        ASSERT_TRUE(compiled_) << *compileLog_;
    }
    // The program's exit status comes back through st and its output as the result, so a test can
    // show the output when the status is not zero.
    std::string Mono(const std::string& args, int& st) { return Shell("mono " + (*dir_ / "Assembly-CSharp.exe").string() + " " + args, st); }
    static fs::path* dir_;
    static std::string* compileLog_;
    static bool compiled_;
};
fs::path* MonoInterop::dir_ = nullptr;
std::string* MonoInterop::compileLog_ = nullptr;
bool MonoInterop::compiled_ = false;

std::vector<uint8_t> ReadAll(const fs::path& p) {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends in text mode.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(MonoInterop, WeReadWhatMonoWrites) {
    int st = 0;
    const fs::path file = *dir_ / "from_mono.bin";
    // The first argument selects the program's mode: write creates the file here, and check in the
    // other test reads one.
    std::string out = Mono("write " + file.string(), st);
    ASSERT_EQ(st, 0) << out;
    auto result = Deserialize<Root>(ReadAll(file));
    ASSERT_TRUE(result.Ok()) << result.error;
    const Root& r = *result.value;
    // The expected values come from our own sample, so the graph the Mono program builds has to be
    // kept equal to SampleRoot.
    const Root want = vantor::SampleRoot();
    EXPECT_EQ(r.i, want.i);
    EXPECT_EQ(r.l, want.l);
    EXPECT_EQ(r.f, want.f);
    EXPECT_EQ(r.d, want.d);
    EXPECT_EQ(r.b, want.b);
    EXPECT_EQ(r.s, want.s);
    EXPECT_EQ(r.sn, std::nullopt);
    EXPECT_EQ(r.dt.Ticks(), want.dt.Ticks());
    EXPECT_EQ(r.dt.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(r.big, want.big);
    EXPECT_EQ(r.big2, want.big2);
    EXPECT_EQ(r.e, TouchKind::C);
    EXPECT_EQ(r.li, want.li);  // Mono's spare capacity is not read
    EXPECT_EQ(r.ls, want.ls);
    // The size is asserted, not merely expected, because the lines below index into the list and
    // would run past its end if it were short.
    ASSERT_EQ(r.lc.size(), 2u);
    EXPECT_EQ(r.lc[0]->x, 1);
    EXPECT_EQ(r.lc[0]->s, "q");
    EXPECT_EQ(r.lc[1], nullptr);
    ASSERT_EQ(r.di.size(), 2u);
    EXPECT_EQ(r.di.at(1)->x, 2);
    EXPECT_EQ(r.di.at(1)->s, std::nullopt);
    EXPECT_EQ(r.ds, want.ds);
    EXPECT_EQ(r.de, want.de);
    EXPECT_EQ(r.ai, want.ai);
    EXPECT_EQ(r.af, want.af);
    EXPECT_EQ(r.ab, want.ab);
    EXPECT_EQ(r.astr, want.astr);
    ASSERT_EQ(r.ac.size(), 4u);
    EXPECT_EQ(r.ac[0], nullptr);
    // Text outside ASCII takes several bytes per character in UTF-8, so this also checks that
    // string lengths are counted in bytes.
    EXPECT_EQ(r.ac[3]->s, "中文");
    // One object referenced from five places is one object.
    EXPECT_EQ(r.shared1, r.lc[0]);
    EXPECT_EQ(r.shared2, r.lc[0]);
    EXPECT_EQ(r.di.at(7), r.lc[0]);
    EXPECT_EQ(r.c, want.c);
    EXPECT_EQ(r.by, want.by);
    EXPECT_EQ(r.sb, want.sb);
    EXPECT_EQ(r.sh, want.sh);
    EXPECT_EQ(r.us, want.us);
    EXPECT_EQ(r.ui, want.ui);
    EXPECT_EQ(r.ul, want.ul);
    EXPECT_EQ(r.nullList, std::nullopt);
    EXPECT_TRUE(r.emptyDict.empty());
    EXPECT_EQ(r.byValue.x, 9);
    EXPECT_EQ(r.owned, nullptr);
    EXPECT_EQ(r.le, want.le);
    EXPECT_EQ(r.lb, want.lb);
    ASSERT_EQ(r.adt.size(), 2u);
    EXPECT_EQ(r.adt[1].Ticks(), 6);
    // The kind is stored along with the ticks, so it is compared separately here: Local, where dt
    // above is Utc.
    EXPECT_EQ(r.adt[1].Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(r.um, want.um);
    EXPECT_EQ(r.nested, want.nested);
    ASSERT_EQ(r.manyNulls.size(), 300u);
    // 299 nulls are more than a one-byte run count can express, so this covers the longer form of
    // null run. The one real object sits last, at index 299, and would land elsewhere if the run
    // were miscounted.
    EXPECT_EQ(std::count(r.manyNulls.begin(), r.manyNulls.end(), nullptr), 299);
    EXPECT_EQ(r.manyNulls[299]->x, 9);
}

TEST_F(MonoInterop, MonoReadsWhatWeWrite) {
    const fs::path file = *dir_ / "from_us.bin";
    auto bytes = Serialize(vantor::SampleRoot());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Mono opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    int st = 0;
    std::string out = Mono("check " + file.string(), st);
    // The comparison happens in the Mono program, so its exit status is the verdict and its output
    // names the difference.
    EXPECT_EQ(st, 0) << out;
}
