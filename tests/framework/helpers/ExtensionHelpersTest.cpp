/*
 * Runs small helpers for times, sizes, rounding, paths, strings, lists and plain records on
 * ordinary and edge values. Most numeric and path checks are tables in which a row is one call and
 * a failure prints the row's input. Two tests touch state outside themselves: the directory test
 * works in a temporary folder named after the process, and the shuffle test seeds the shared
 * engine::Random so that its orders do not depend on what ran before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/files/IOExtension.h"
#include "framework/helpers/MathExtension.h"
#include "framework/helpers/OthClass.h"
#include "framework/helpers/OtherExtension.h"
#include "framework/files/PlainRecords.h"
#include "engine/serial/Serializer.h"
#include "framework/helpers/StringExtention.h"

namespace Vantor {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(MathExtension, CoverNumberToTimer) {
    struct Case { float seconds; bool hours; const char* expected; };
    // 3725.5 s is 1 h, 2 min and 5 s, with the half second dropped. Without hours the hour part is
    // left out, not added to the minutes, so the result is "02:05" and not "62:05". Hours do not
    // wrap at a day: 90000 / 3600 = 25. Negative and NaN input reads as zero.
    const Case cases[] = {
        {3725.5f, true, "01:02:05"},
        {3725.5f, false, "02:05"},
        {90000.0f, true, "25:00:00"},
        {59.0f, false, "00:59"},
        {0.0f, true, "00:00:00"},
        {360000.0f, true, "100:00:00"},
        {59.9996f, false, "01:00"},   // taken to the millisecond first
        {-5.0f, true, "00:00:00"},
        {NAN, false, "00:00"},
        {INFINITY, true, "256204778:48:05"},   // saturates at the longest span
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathExtension::CoverNumberToTimer(c.seconds, c.hours), c.expected) << c.seconds;
    }
}

TEST(MathExtension, CoverByte) {
    struct Case { int64_t length; const char* expected; };
    // The unit follows from the length before dividing. 1048575 is one below 2^20, so it stays in
    // KB although 1023.999 rounds to 1024.00. 5 * 2^29 is 2.5 * 2^30, hence 2.50 GB, and a
    // negative length stays in bytes.
    const Case cases[] = {
        {0, "0 Bytes"},
        {1023, "1023 Bytes"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},   // the single-precision quotient has 7 digits
        {1LL << 20, "1.00 MB"},
        {5LL << 29, "2.50 GB"},
        {1LL << 40, "1.00 TB"},
        {1LL << 50, "1.00 PB"},
        {1LL << 60, "1.00 EB"},
        {INT64_MAX, "8.00 EB"},
        {-1, "-1 Bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(MathExtension::CoverByte(c.length), c.expected) << c.length;
}

TEST(MathExtension, ConvertToDecimalRoundsHalfToEven) {
    struct Case { float x; int n; float expected; };
    // A tie goes to the even last digit: 1.005 lies between 1.00 and 1.01 and gives 1.00, while
    // 1.015 gives 1.02. The same rule sends 0.0005 to 0 and 0.0015 to 0.002.
    const Case cases[] = {
        {2.5f, 0, 2.0f},
        {3.5f, 0, 4.0f},
        {-2.5f, 0, -2.0f},
        {1.005f, 2, 1.0f},      // 7 digits give 1.005000, a tie
        {1.015f, 2, 1.02f},
        {0.125f, 2, 0.12f},
        {123.456f, 1, 123.5f},
        {0.0005f, 3, 0.0f},
        {0.0015f, 3, 0.002f},
        {99.99f, 0, 100.0f},
        {16.8f, 2, 16.8f},
    };
    for (const auto& c : cases) EXPECT_EQ(MathExtension::ConvertToDecimal(c.x, c.n), c.expected) << c.x << " " << c.n;
    // NaN equals nothing, itself included, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(MathExtension::ConvertToDecimal(NAN, 2)));
    LogCapture log;
    // A negative number of decimals is refused with one error, and the value comes back unrounded.
    EXPECT_EQ(MathExtension::ConvertToDecimal(1.25f, -1), 1.25f);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
}

TEST(IOExtension, GetLastDirName) {
    struct Case { const char* path; const char* expected; };
    // Both separators count, even mixed in one path. Just one trailing separator is dropped:
    // "a/b//" becomes "a/b/", whose last part is empty.
    const Case cases[] = {
        {"a/b/c/", "c"}, {"a\\b\\c", "c"}, {"a\\b/c\\", "c"}, {"c", "c"}, {"/a", "a"}, {"", ""}, {"a/b//", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IOExtension::GetLastDirName(c.path), c.expected) << c.path;
}

TEST(IOExtension, CreateDirIfNotExists) {
    auto root = std::filesystem::temp_directory_path() / ("ioext_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so that the creation
    // below really starts from nothing.
    std::filesystem::remove_all(root);
    std::string nested = (root / "x" / "y").string();
    LogCapture log;
    // The root was just removed, so this call has to create three levels: root, x and y.
    EXPECT_EQ(IOExtension::CreateDirIfNotExists(nested), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(IOExtension::CreateDirIfNotExists(nested), nested);   // already there
    // No error up to here, so the two counted further down come from the regular file and the
    // empty path.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0u);
    std::string file = (root / "file").string();
    { std::ofstream(file) << "x"; }
    EXPECT_EQ(IOExtension::CreateDirIfNotExists(file), file);
    EXPECT_EQ(IOExtension::CreateDirIfNotExists(""), "");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2u);
    std::filesystem::remove_all(root);
}

TEST(StringAndArrayHelpers, RemoveSpecStringAndForEach) {
    EXPECT_EQ(StringExtention::RemoveSpecString("a-b_c-d", {"-", "_"}), "abcd");
    // Entries are removed one after the other. Taking "ab" out of "aab" leaves "a", which the
    // second entry removes; in the other order both 'a' go first and "ab" no longer occurs.
    EXPECT_EQ(StringExtention::RemoveSpecString("aab", {"ab", "a"}), "");   // order matters
    EXPECT_EQ(StringExtention::RemoveSpecString("aab", {"a", "ab"}), "b");
    // An empty entry removes nothing.
    EXPECT_EQ(StringExtention::RemoveSpecString("金币x金币", {"金币", ""}), "x");
    std::vector<int> v{1, 2, 3};
    std::vector<int> seen;
    auto& same = OtherExtension::ForEach(v, [&](int& x) { seen.push_back(x); x *= 10; });
    // Comparing addresses shows that ForEach hands back the caller's own vector and not a copy.
    EXPECT_EQ(&same, &v);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(v, (std::vector<int>{10, 20, 30}));
}

TEST(OthClass, ShuffleIsSeededAndUniform) {
    std::vector<int> empty, one{7};
    // Zero and one element are the lengths at which there is nothing to swap.
    OthClass::ShuffleList(empty);
    OthClass::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});

    // Seeds before each shuffle, so equal seeds must give equal orders.
    auto shuffled = [](uint64_t seed) {
        engine::Random::Seed(seed);
        std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        OthClass::ShuffleList(v);
        return v;
    };
    EXPECT_EQ(shuffled(5), shuffled(5));
    auto p = shuffled(5);
    // Sorting the result shows that no element was lost or doubled.
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Every order of three elements comes out about equally often (a drawing range that is
    // one short would give only the two cyclic orders).
    engine::Random::Seed(11);
    // Counts how often each order appears. Six orders share 6000 runs, about 1000 each with a
    // standard deviation near 29, so the tolerance of 150 is about five deviations wide.
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{0, 1, 2};
        OthClass::ShuffleList(v);
        ++counts[v];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, n] : counts) EXPECT_NEAR(n, 1000, 150);
}

TEST(PlainRecords, InitialValuesAndRoundTrip) {
    EXPECT_EQ(PlayerTestData{}.TestInt, 100);
    auto back = engine::serial::Deserialize<::MyVertor3>(engine::serial::Serialize(::MyVertor3(1.5f, -2, 3)));
    // Stops the test before back.value is dereferenced, and prints the reason for the failure.
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value->x, 1.5f);
    EXPECT_EQ(back.value->y, -2);
    EXPECT_EQ(back.value->z, 3);
}

}  // namespace
}  // namespace Vantor
