// tools/pack_bundles.py and the bundles built into the data folder.
#include "tests/support/TestPaths.h"
#include <algorithm>
#include <cstdlib>

#include "ResourcesFixture.h"
#include "engine/assets/AssetBundle.h"

namespace {

// Returns the raw status of std::system, which the tests only compare with zero. Both paths are
// quoted because some source folders below have spaces in their names. The extra text is spliced
// in unquoted so that it can hold several arguments, as in "--also extra.ab". Error output is
// dropped, so a refusal shows only in the status.
int RunPacker(const std::filesystem::path& src, const std::filesystem::path& out, int offset,
              const std::string& extra = "") {
    std::string cmd = "python3 '" + std::string(IDLEMALL_SOURCE_DIR) + "/tools/pack_bundles.py' '" + src.string() +
                      "' '" + out.string() + "' --offset " + std::to_string(offset) + " " + extra + " 2>/dev/null";
    return std::system(cmd.c_str());
}

// Parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends, before a packer run can
// read it.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST_F(ResourcesTest, PackedBundlesOpenWithTheirDependencies) {
    auto src = dir / "src";
    // Each folder becomes one bundle named in lower case, so LotteryIcon turns into
    // lotteryicon.ab. The width of 12 is the value read back through the texture at the end.
    WriteFile(src / "LotteryIcon" / "Star.texture.json", R"({"width": 12, "height": 6})");
    WriteFile(src / "Atlas" / "Frame.texture.json", R"({"width": 2, "height": 2})");
    WriteFile(src / "Normal_Font" / "Normal_Font.font.json", "{}");
    WriteFile(src / "dependencies.json", R"({"LotteryIcon": ["Atlas"]})");
    // Already in the output folder when the packer runs. Its content is plain text and not a
    // bundle, so the checks below look only at its manifest entry.
    WriteFile(bundleDir / "gamedatas.ab", "written by the table packer");
    // The offset has to be the one the game reads with, or Init could not open the result. No
    // extra.ab file is written in this test; the option alone gets the name into the manifest.
    ASSERT_EQ(RunPacker(src, bundleDir, Key(), "--also extra.ab"), 0);
    EXPECT_TRUE(std::filesystem::exists(bundleDir / "lotteryicon.ab"));

    ResMgr* mgr = Init();
    ASSERT_TRUE(mgr->manifest());
    // Folder names in dependencies.json come out as bundle file names: "LotteryIcon": ["Atlas"] is
    // read back as lotteryicon.ab needing atlas.ab.
    EXPECT_EQ(mgr->GetDependenciesAssets("lotteryicon.ab"), (std::vector<std::string>{"atlas.ab"}));
    auto all = mgr->manifest()->GetAllAssetBundles();
    EXPECT_EQ(all, (std::vector<std::string>{"atlas.ab", "extra.ab", "gamedatas.ab", "lotteryicon.ab", "normal_font.ab"}));
    EXPECT_TRUE(mgr->GetDependenciesAssets("gamedatas.ab").empty());
    EXPECT_TRUE(mgr->NormalFont);
    EXPECT_EQ(mgr->LoadTexture("LotteryIcon", "Star").size.x, 12);
    // Nothing here asks for atlas.ab directly. It is in the cache because loading Star from
    // lotteryicon.ab brought its dependency in, so this check must follow the texture load.
    EXPECT_NE(mgr->GetAssetBundCache("atlas.ab"), nullptr);
}

TEST_F(ResourcesTest, PackerRefusesBadDependencies) {
    // Pairs a label with the text of dependencies.json. A null text marks the case whose fault
    // lies in the asset files instead.
    const std::pair<const char*, const char*> cases[] = {
        {"cycle", R"({"A": ["B"], "B": ["A"]})"},
        {"unknown dependency", R"({"A": ["Missing"]})"},
        {"unknown bundle", R"({"Missing": ["A"]})"},
        // Force-unloading the language bundle would take its dependency down with it.
        {"language bundle with a dependency", R"({"English_language_JsonData": ["A"]})"},
        {"one texture name in two bundles", nullptr},
    };
    for (auto [what, deps] : cases) {
        // Each case gets its own source folder, so the files of one fault cannot leak into the
        // next.
        auto src = dir / (std::string("src-") + what);
        // The same three folders exist in each case, which leaves "Missing" as the only name
        // without a folder.
        WriteFile(src / "A" / "x.txt", "x");
        WriteFile(src / "B" / "y.txt", "y");
        WriteFile(src / "English_language_JsonData" / "English_Language_JsonData.txt", "{}");
        if (deps) {
            WriteFile(src / "dependencies.json", deps);
        } else {
            WriteFile(src / "A" / "Coin.texture.json", R"({"width": 1, "height": 1})");
            WriteFile(src / "B" / "Coin.texture.json", R"({"width": 2, "height": 2})");
        }
        EXPECT_NE(RunPacker(src, dir / "out", Key()), 0) << what;
    }
    // The same folders without the faults pack.
    auto src = dir / "src-sound";
    WriteFile(src / "A" / "Coin.texture.json", R"({"width": 1, "height": 1})");
    WriteFile(src / "English_language_JsonData" / "English_Language_JsonData.txt", "{}");
    WriteFile(src / "dependencies.json", R"({"A": ["English_language_JsonData"]})");
    // This passing run gives the loop above its meaning: a script that failed on every input would
    // satisfy all those checks too. It also shows that a bundle may depend on the language bundle,
    // while the reverse is refused.
    EXPECT_EQ(RunPacker(src, dir / "out", Key()), 0);
}

// The build's packing step (cmake/Bundles.cmake) on a scratch bundle folder, built with the
// project's own generator: a file deleted from a bundle folder, or a whole folder deleted, is
// gone from the packed bundles on the next build, and a build with nothing changed packs nothing.
TEST_F(ResourcesTest, TheBuildRepacksWhenAFileOrAFolderIsDeletedFromTheBundles) {
    const auto src = dir / "Bundles", project = dir / "project", bin = dir / "bin";
    // Has to match the place where the included build step writes below the binary folder; the
    // lambdas below read from here.
    const auto out = bin / "data" / "StreamingAssets" / "AllAssetBundles" / "Andriod";
    WriteFile(src / "A" / "x.txt", "x");
    WriteFile(src / "A" / "y.txt", "y");
    WriteFile(src / "B" / "z.txt", "z");
    // NONE enables no languages, so configuring needs no compiler. The source folder is set before
    // the include so that the included step sees the scratch folder.
    WriteFile(project / "CMakeLists.txt", "cmake_minimum_required(VERSION 3.20)\nproject(bundles NONE)\n"
                                          "set(IDLEMALL_BUNDLE_SRC \"" + src.string() + "\")\n"
                                          "include(\"" + std::string(IDLEMALL_SOURCE_DIR) + "/cmake/Bundles.cmake\")\n");
    const std::string log = (dir / "build.log").string();
    ASSERT_EQ(std::system(("cmake -S '" + project.string() + "' -B '" + bin.string() + "' -G Ninja > '" + log + "' 2>&1").c_str()), 0);
    // True when the build packed the bundles.
    auto build = [&] {
        // The redirect truncates the log, so the search below sees this build's output alone.
        // EXPECT is used because ASSERT cannot compile in a lambda that returns a value.
        EXPECT_EQ(std::system(("cmake --build '" + bin.string() + "' --target bundles > '" + log + "' 2>&1").c_str()), 0);
        std::ifstream in(log);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Detection rests on this exact message; if the build step words it differently, every
        // call returns false.
        return said.find("Packing the asset bundles") != std::string::npos;
    };
    auto entries = [&](const std::string& bundle) {
        auto a = engine::BundleArchive::Open((out / bundle).string(), static_cast<uint64_t>(Key()));
        // A bundle that does not open yields a marker name, so the comparison fails with a
        // readable list instead of a null dereference. Names are sorted because the vectors are
        // compared in order.
        std::vector<std::string> names = a ? a->EntryNames() : std::vector<std::string>{"(no bundle)"};
        std::sort(names.begin(), names.end());
        return names;
    };
    auto listed = [&] {
        auto a = engine::BundleArchive::Open((out / "Andriod").string(), static_cast<uint64_t>(Key()));
        auto m = a ? a->Read("AssetBundleManifest.manifest.json") : std::nullopt;
        std::vector<std::string> names;
        // An absent archive or entry ends as an empty object and so an empty list. The names need
        // no sort, since nlohmann's default object keeps its keys ordered.
        const nlohmann::json doc = m ? nlohmann::json::parse(*m) : nlohmann::json::object();
        if (doc.contains("bundles"))
            for (const auto& [name, deps] : doc["bundles"].items()) names.push_back(name);
        return names;
    };
    ASSERT_TRUE(build());
    EXPECT_EQ(entries("a.ab"), (std::vector<std::string>{"x.txt", "y.txt"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"a.ab", "b.ab", "gamedatas.ab"}));
    // Must run before the deletion: only after an idle build can the next repack be put down to
    // the deleted file.
    EXPECT_FALSE(build()) << "nothing changed, nothing packed";

    std::filesystem::remove(src / "A" / "y.txt");
    EXPECT_TRUE(build()) << "a deleted file repacks";
    EXPECT_EQ(entries("a.ab"), (std::vector<std::string>{"x.txt"}));

    std::filesystem::remove_all(src / "B");
    EXPECT_TRUE(build()) << "a deleted folder repacks";
    // Dropping the name from the manifest is not enough; the b.ab left by the first build has to
    // go from disk too.
    EXPECT_FALSE(std::filesystem::exists(out / "b.ab"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"a.ab", "gamedatas.ab"}));
    EXPECT_FALSE(build());
}

// Reads the real build output without the scratch fixture, so the data folder must have been built
// beforehand.
TEST(BuiltBundles, ShippedBundlesOpenAtTheKeyOffset) {
    std::string folder = std::string(IDLEMALL_BINARY_DIR) + "/data/StreamingAssets/AllAssetBundles/Andriod/";
    auto manifestBundle = engine::AssetBundle::LoadFromFile(folder + "Andriod", 0, Vantor::EncryptHelpTools::GetKey());
    ASSERT_NE(manifestBundle, nullptr);
    auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    auto all = manifest->GetAllAssetBundles();
    EXPECT_NE(std::find(all.begin(), all.end(), "gamedatas.ab"), all.end());
    for (const char* font : {"Normal_Font", "ES_FR_Font", "JP_KR_Font", "Thai_Font"}) {
        std::string file;
        // The file name is lower case while the asset keeps its own case: ES_FR_Font is loaded
        // from es_fr_font.ab. The cast to unsigned char keeps tolower defined for negative chars.
        for (const char* c = font; *c; ++c) file += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        auto bundle = engine::AssetBundle::LoadFromFile(folder + file + ".ab", 0, Vantor::EncryptHelpTools::GetKey());
        ASSERT_NE(bundle, nullptr) << font;
        EXPECT_TRUE(bundle->LoadAsset<engine::Font>(font)) << font;
    }
}
