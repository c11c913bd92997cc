// The bundle container: a zip archive behind a padding of `offset` bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/BundleArchive.h"
#include "TableTestEnv.h"

namespace {

using engine::BundleArchive;

TEST(BundleArchive, WritesAndReadsAtAnOffset) {
    tables_test::ScratchData dir("bundle");
    const std::string path = dir.Path() + "/x/test.ab";
    const std::string big(300000, 'q');
    ASSERT_TRUE(BundleArchive::Write(path, 23, {{"A_JsonData.txt", "[1]"}, {"sub/B.bytes", big}, {"empty", ""}}));

    auto b = BundleArchive::Open(path, 23);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Read("A_JsonData.txt"), "[1]");
    EXPECT_EQ(b->ReadAsset("A_JsonData"), "[1]");  // by name without its extension
    EXPECT_EQ(b->ReadAsset("B"), big);
    EXPECT_EQ(b->Read("empty"), "");
    EXPECT_FALSE(b->Read("A_JsonData"));
    EXPECT_FALSE(b->ReadAsset("C"));
    EXPECT_TRUE(b->Contains("sub/B.bytes"));
    EXPECT_EQ(b->EntryNames().size(), 3u);

    // The archive is found only at its own offset.
    EXPECT_FALSE(BundleArchive::Open(path, 0));
    EXPECT_FALSE(BundleArchive::Open(path, 24));
}

TEST(BundleArchive, UnusableFilesOpenAsNone) {
    tables_test::ScratchData dir("bundlebad");
    EXPECT_FALSE(BundleArchive::Open(dir.Path() + "/missing.ab", 0));
    const std::string junk = dir.Path() + "/junk.ab";
    std::ofstream(junk) << "not a zip archive at all";
    EXPECT_FALSE(BundleArchive::Open(junk, 3));
    EXPECT_FALSE(BundleArchive::Open(junk, 1000));  // offset beyond the end

    // An empty archive is a valid bundle.
    const std::string empty = dir.Path() + "/empty.ab";
    ASSERT_TRUE(BundleArchive::Write(empty, 5, {}));
    auto b = BundleArchive::Open(empty, 5);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->EntryNames().empty());
}

}  // namespace
