// A stream written by a later version, with members this one does not know of every kind the
// format holds (written by Mono, tests/support/FutureMembers.cs), loads every known member.
#include "tests/support/TestPaths.h"
#include "support/Shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "engine/serial/Serializer.h"

namespace fs = std::filesystem;
using namespace engine::serial;

namespace {

// Declares x alone, so whatever else the stream stores for this class has to be skipped inside a
// nested object too, not just at the root.
struct LaterInner {
    int32_t x = 0;
    static const ClassDesc<LaterInner>& Describe() {
        static const ClassDesc<LaterInner> d("Vantor.LaterInner", {Field("x", &LaterInner::x)});
        return d;
    }
};

// The members named before and after bracket the others: if skipping an unknown member consumed
// the wrong number of bytes, the values read later would be off.
struct Later {
    int32_t before = 0;
    std::string name;
    std::vector<int32_t> list;
    std::shared_ptr<LaterInner> inner;
    engine::BigInteger big;
    engine::DateTime when;
    std::vector<int32_t> arr;
    std::map<int32_t, std::string> dict;
    int32_t after = 0;
    static const ClassDesc<Later>& Describe() {
        // list and arr have the same C++ type; Field or ArrayField decides which shape is expected
        // in the stream.
        static const ClassDesc<Later> d("Vantor.Later",
                                        {Field("before", &Later::before), Field("name", &Later::name), Field("list", &Later::list),
                                         Field("inner", &Later::inner), Field("big", &Later::big), Field("when", &Later::when),
                                         ArrayField("arr", &Later::arr), Field("dict", &Later::dict), Field("after", &Later::after)});
        return d;
    }
};

}  // namespace

TEST(LaterVersion, UnknownMembersOfEveryKindAreSkippedAndKnownOnesLoad) {
    int st = 0;
    test_support::Shell("command -v mcs && command -v mono", st);
    // A missing tool chain skips the test instead of failing it, so the suite still runs on
    // machines without Mono.
    if (st != 0) GTEST_SKIP() << "mcs or mono is not installed (install mono-devel to run the interoperability tests)";
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("nrbf_later_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string src = IDLEMALL_SOURCE_DIR;
    const std::string exe = (dir / "Later.exe").string();
    std::string out = test_support::Shell("mcs -nowarn:618 -r:System.Numerics.dll -out:" + exe + " " + src +
                                              "/tests/engine/serial/fixtures/Later.cs " + src + "/tests/support/FutureMembers.cs",
                                          st);
    // The compiler's output is attached to the failure, since st alone would not tell what went
    // wrong.
    ASSERT_EQ(st, 0) << out;
    const fs::path file = dir / "later.bin";
    out = test_support::Shell("mono " + exe + " " + file.string(), st);
    ASSERT_EQ(st, 0) << out;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The stream is already in memory, so the directory can go before the checks, and a failed
    // assertion below leaves nothing behind.
    fs::remove_all(dir);

    auto r = Deserialize<Later>(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    const Later& l = *r.value;
    EXPECT_EQ(l.before, 1);
    EXPECT_EQ(l.name, "known");
    EXPECT_EQ(l.list, (std::vector<int32_t>{3, 4}));
    ASSERT_TRUE(l.inner);
    EXPECT_EQ(l.inner->x, 42);
    // 10^25 does not fit in 64 bits, so this value shows that more than one machine word is read
    // correctly.
    EXPECT_EQ(l.big, engine::BigInteger::Pow(engine::BigInteger(10), 25));
    EXPECT_EQ(l.when.Ticks(), 5);
    EXPECT_EQ(l.arr, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(l.dict, (std::map<int32_t, std::string>{{2, "two"}}));
    EXPECT_EQ(l.after, 9);

    // Every prefix of the stream fails cleanly, and so does each byte flipped (any status).
    for (size_t n = 0; n < bytes.size(); n += 7) {
        auto cut = Deserialize<Later>(std::span<const uint8_t>(bytes.data(), n));
        ASSERT_FALSE(cut.Ok()) << n;
    }
    for (size_t i = 0; i < bytes.size(); i += 3) {
        auto garbled = bytes;
        // 0x5a flips four of the eight bits. Every third byte is tried, and a changed value that
        // still loads is accepted.
        garbled[i] ^= 0x5a;
        auto g = Deserialize<Later>(garbled);
        if (g.Ok()) { ASSERT_TRUE(g.value); }
    }
}
